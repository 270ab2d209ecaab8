// The peer side of benchmarks/peers/run_peers.py: astronomy-engine computing
// the same workloads as the sdro command lines it is compared with.
//   node astronomy_engine.js ephemeris BODY JD_UT_FIRST STEP_DAYS ROWS LAT LON HEIGHT
//   node astronomy_engine.js riseset sun|moon YEAR_FROM YEAR_TO LAT LON HEIGHT
//   node astronomy_engine.js solar-global - YEAR_FROM YEAR_TO
//   node astronomy_engine.js solar-local - YEAR_FROM YEAR_TO LAT LON HEIGHT
// Each prints one line per row, as the program does, so both sides pay for
// their output.
// SPDX-License-Identifier: GPL-3.0-or-later
'use strict';
const path = require('path');
const A = require(path.join(process.env.PEERS_CACHE || path.join(__dirname, '.cache'),
                            'node_modules', 'astronomy-engine'));

const names = {
  sun: 'Sun', moon: 'Moon', mercury: 'Mercury', venus: 'Venus', mars: 'Mars',
  jupiter: 'Jupiter', saturn: 'Saturn', uranus: 'Uranus', neptune: 'Neptune', pluto: 'Pluto',
};

function iso(t) { return t ? t.date.toISOString() : ''; }

function ephemeris(body, jdFirst, step, rows, lat, lon, height) {
  const observer = new A.Observer(lat, lon, height);
  const name = names[body];
  const out = [];
  for (let i = 0; i < rows; ++i) {
    const ut = jdFirst - 2451545.0 + i * step;
    const time = A.MakeTime(ut);
    // Geocentric apparent place of date, its true ecliptic place, the
    // topocentric place and the horizontal coordinates with refraction:
    // the columns of `sdro --ephemeris BODY --place`.
    const geo = A.Equator(name, time, observer, true, true);  // topocentric of date
    const vec = A.GeoVector(name, time, true);
    const ecl = A.Ecliptic(vec);
    const hor = A.Horizon(time, observer, geo.ra, geo.dec, 'normal');
    out.push(`${time.toString()},${geo.ra * 15},${geo.dec},${geo.dist},${ecl.elon},${ecl.elat},` +
             `${hor.altitude},${hor.azimuth}`);
    if (out.length >= 1000) { process.stdout.write(out.join('\n') + '\n'); out.length = 0; }
  }
  if (out.length) process.stdout.write(out.join('\n') + '\n');
}

function riseset(body, yearFrom, yearTo, lat, lon, height) {
  const observer = new A.Observer(lat, lon, height);
  const name = names[body];
  const first = A.MakeTime(new Date(Date.UTC(yearFrom, 0, 1)));
  const last = A.MakeTime(new Date(Date.UTC(yearTo + 1, 0, 1)));
  const out = [];
  for (let t = first; t.ut < last.ut; t = t.AddDays(1)) {
    const rise = A.SearchRiseSet(name, observer, +1, t, 1);
    const transit = A.SearchHourAngle(name, observer, 0, t);
    const set = A.SearchRiseSet(name, observer, -1, t, 1);
    out.push(`${t.date.toISOString().slice(0, 10)},${body},${iso(rise)},${iso(transit.time)},${iso(set)},` +
             `${transit.hor.altitude}`);
  }
  process.stdout.write(out.join('\n') + '\n');
}

function yearStart(year) { return A.MakeTime(new Date(Date.UTC(year, 0, 1))); }

// Every global solar eclipse from the start of one year to the end of another.
function solarGlobal(yearFrom, yearTo) {
  const last = yearStart(yearTo + 1);
  const out = [];
  for (let e = A.SearchGlobalSolarEclipse(yearStart(yearFrom)); e.peak.ut < last.ut;
       e = A.NextGlobalSolarEclipse(e.peak)) {
    out.push(`${e.peak.date.toISOString()},${e.kind},${e.latitude || ''},${e.longitude || ''}`);
  }
  process.stdout.write(out.join('\n') + '\n');
}

// Every solar eclipse seen at a place (the Sun above the horizon at some contact).
function solarLocal(yearFrom, yearTo, lat, lon, height) {
  const observer = new A.Observer(lat, lon, height);
  const last = yearStart(yearTo + 1);
  const out = [];
  for (let e = A.SearchLocalSolarEclipse(yearStart(yearFrom), observer); e.peak.time.ut < last.ut;
       e = A.NextLocalSolarEclipse(e.peak.time, observer)) {
    out.push(`${e.kind},${e.partial_begin.time.date.toISOString()},${e.peak.time.date.toISOString()},` +
             `${e.partial_end.time.date.toISOString()},${e.obscuration}`);
  }
  process.stdout.write(out.join('\n') + '\n');
}

const [mode, body, ...rest] = process.argv.slice(2);
const n = rest.map(Number);
if (mode === 'ephemeris') ephemeris(body, n[0], n[1], n[2], n[3], n[4], n[5]);
else if (mode === 'riseset') riseset(body, n[0], n[1], n[2], n[3], n[4]);
else if (mode === 'solar-global') solarGlobal(n[0], n[1]);
else if (mode === 'solar-local') solarLocal(n[0], n[1], n[2], n[3], n[4]);
else { console.error('usage: see the head of this file'); process.exit(2); }
