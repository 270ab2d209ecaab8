// A list of named entries that owns one attached object per entry.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdro {

/// A number no list has carried before (see tbahndaten_stringlist::revision).
inline std::uint64_t fresh_list_revision() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

/// Holds element records (and track points) by designation. Clearing or
/// destroying the list frees every attached object; entries keep their order.
template <class T>
class tbahndaten_stringlist {
 public:
  tbahndaten_stringlist() = default;
  tbahndaten_stringlist(const tbahndaten_stringlist&) = delete;
  tbahndaten_stringlist& operator=(const tbahndaten_stringlist&) = delete;
  tbahndaten_stringlist(tbahndaten_stringlist&& o) noexcept : entries_(std::move(o.entries_)) {
    o.entries_.clear();
    o.revision_ = fresh_list_revision();
  }
  tbahndaten_stringlist& operator=(tbahndaten_stringlist&& o) noexcept {
    if (this == &o) return *this;
    entries_ = std::move(o.entries_);
    o.entries_.clear();
    revision_ = fresh_list_revision();
    o.revision_ = fresh_list_revision();
    return *this;
  }

  /// Stays the same while entries are only appended; changes when one is
  /// removed, the list is emptied or replaced. Whoever keeps something
  /// derived from the first n entries can tell from it (and count() ≥ n)
  /// that those entries are still the same.
  std::uint64_t revision() const { return revision_; }

  /// Appends an entry; returns its index.
  std::size_t add(std::string name, std::unique_ptr<T> object) {
    entries_.emplace_back(std::move(name), std::move(object));
    return entries_.size() - 1;
  }
  std::size_t count() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::string& name(std::size_t i) const { return entries_.at(i).first; }
  T* object(std::size_t i) const { return entries_.at(i).second.get(); }
  /// Index of the first entry with this name, or −1.
  long index_of(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].first == name) return static_cast<long>(i);
    }
    return -1;
  }
  /// Removes entry i and frees its object.
  void erase(std::size_t i) {
    if (i >= entries_.size()) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    revision_ = fresh_list_revision();
  }
  /// Frees every attached object and empties the list.
  void clear() {
    entries_.clear();
    revision_ = fresh_list_revision();
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<T>>> entries_;
  std::uint64_t revision_ = fresh_list_revision();
};

}  // namespace sdro
