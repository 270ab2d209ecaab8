// Propagations per second of satellite.js (peer of bench_sgp4's
// BM_PropagateNearEarth and BM_PropagateDeepSpace): the same two element
// sets, minutes 0..1440 in steps of one minute; wall time and the process's
// CPU time (compare with the Time and CPU columns of bench_sgp4).
// benchmarks/peers/run_peers.py --only propagate fetches satellite.js 7.1.0
// and runs both side by side; by hand:
//   cd /tmp/peer && npm install satellite.js@7.1.0
//   NODE_PATH=/tmp/peer/node_modules node benchmarks/peers/satellite_js_propagate.mjs
import { createRequire } from 'module';
const require = createRequire(process.env.NODE_PATH + '/');
const sat = require('satellite.js');

const sets = {
  near: ['1 06251U 62025E   06176.82412014  .00008885  00000-0  12808-3 0  3985',
         '2 06251  58.0579  54.0425 0030035 139.1568 221.1854 15.56387291  6774'],
  deep: ['1 28129U 03058A   06175.57071136 -.00000104  00000-0  10000-3 0   459',
         '2 28129  54.7298 324.8098 0048506 266.2640  93.1663  2.00562768 18443'],
};

for (const [name, [l1, l2]] of Object.entries(sets)) {
  const rec = sat.twoline2satrec(l1, l2);
  let t = 0, n = 0, sink = 0;
  const start = process.hrtime.bigint();
  const cpu0 = process.cpuUsage();
  for (;;) {
    for (let i = 0; i < 10000; ++i) {
      const pv = sat.sgp4(rec, t);
      sink += pv.position.x;
      t = t < 1440 ? t + 1 : 0;
    }
    n += 10000;
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    if (seconds > 2) {
      const cpu = process.cpuUsage(cpu0);
      const cpu_seconds = (cpu.user + cpu.system) / 1e6;
      console.log(`${name}: ${(n / seconds / 1000).toFixed(1)}k propagations/s (${(seconds / n * 1e9).toFixed(0)} ns ` +
                  `each, ${(cpu_seconds / n * 1e9).toFixed(0)} ns of process CPU time)`);
      break;
    }
  }
  if (sink === 42) console.log('');
}
