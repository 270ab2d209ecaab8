// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/binary_io.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace sdro {

// Seeking exactly to the end keeps ok(); a seek past the end leaves the position at the end.
void tbytereader::seek(std::size_t offset) {
  if (offset > bytes_.size()) {
    ok_ = false;
    pos_ = bytes_.size();
    return;
  }
  pos_ = offset;
}

// Once ok() is false every later take fails, even for reads that would fit, so one short read
// voids the rest of the record.
bool tbytereader::take(std::size_t n, const char*& p) {
  if (!ok_ || n > remaining()) {
    ok_ = false;
    pos_ = bytes_.size();
    return false;
  }
  p = bytes_.data() + pos_;
  pos_ += n;
  return true;
}

std::uint8_t tbytereader::u8() {
  const char* p = nullptr;
  return take(1, p) ? static_cast<std::uint8_t>(p[0]) : 0;
}

std::uint16_t tbytereader::u16() {
  const char* p = nullptr;
  if (!take(2, p)) return 0;
  // The low byte comes first: the bytes 0x34 0x12 give 0x1234; a failed read gives 0.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                    (static_cast<unsigned char>(p[1]) << 8));
}

std::uint32_t tbytereader::u32() {
  const char* p = nullptr;
  if (!take(4, p)) return 0;
  std::uint32_t v = 0;
  // The loop runs from the last byte down and shifts each earlier byte in below it, so p[0] ends
  // as the lowest byte.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

std::uint64_t tbytereader::u64() {
  const char* p = nullptr;
  if (!take(8, p)) return 0;
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

// The integer bits are taken as the IEEE value; a failed read gives +0.0.
float tbytereader::f32() { return std::bit_cast<float>(u32()); }
double tbytereader::f64() { return std::bit_cast<double>(u64()); }

std::string_view tbytereader::bytes(std::size_t n) {
  const char* p = nullptr;
  return take(n, p) ? std::string_view(p, n) : std::string_view();
}

// The whole field of capacity bytes is consumed whatever the length byte says, so the next field
// starts in place: with capacity 20 and a length byte of 30, 20 bytes are returned. A failed read
// gives an empty string.
std::string tbytereader::short_string(std::size_t capacity) {
  const std::size_t len = std::min<std::size_t>(u8(), capacity);
  const std::string_view field = bytes(capacity);
  return std::string(field.substr(0, std::min(len, field.size())));
}

std::string tbytereader::fixed_string(std::size_t field) {
  const std::string_view f = bytes(field);
  // With no NUL the whole field is the text.
  const std::size_t nul = f.find('\0');
  return std::string(f.substr(0, nul == std::string_view::npos ? f.size() : nul));
}

// The low byte is written first, as u16() reads it.
void tbytewriter::u16(std::uint16_t v) {
  data_ += static_cast<char>(v & 0xFF);
  data_ += static_cast<char>(v >> 8);
}

void tbytewriter::u32(std::uint32_t v) {
  for (int i = 0; i < 4; ++i) data_ += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void tbytewriter::u64(std::uint64_t v) {
  for (int i = 0; i < 8; ++i) data_ += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void tbytewriter::f32(float v) { u32(std::bit_cast<std::uint32_t>(v)); }
void tbytewriter::f64(double v) { u64(std::bit_cast<std::uint64_t>(v)); }

void tbytewriter::short_string(std::string_view raw, std::size_t capacity) {
  // The length is clamped to the capacity and to 255 so that it fits its byte; the text and its
  // zero padding always fill exactly capacity bytes after the length byte.
  const std::size_t len = std::min(raw.size(), std::min<std::size_t>(capacity, 255));
  u8(static_cast<std::uint8_t>(len));
  data_.append(raw.substr(0, len));
  zeros(capacity - len);
}

void tbytewriter::fixed_string(std::string_view raw, std::size_t field) {
  if (field == 0) return;
  // The text is cut to field − 1 bytes so that at least one NUL follows; a field of 0 writes
  // nothing.
  const std::size_t len = std::min(raw.size(), field - 1);
  data_.append(raw.substr(0, len));
  zeros(field - len);
}

}  // namespace sdro
