// Animation and sound: one action's clip names in the runner's clip table. Switching clip sets
// mid-run rewrites them in place and a shorter set keeps the longer one's strings, so that going
// back and forth between sets never allocates once each set has been on.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class ClipNames {
 public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;
  using iterator = const_iterator;

  ClipNames() = default;
  ClipNames(std::initializer_list<std::string> names) : names_(names), count_(names_.size()) {}

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const std::string& operator[](std::size_t i) const { return names_[i]; }
  const std::string& front() const { return names_.front(); }
  const_iterator begin() const { return names_.begin(); }
  const_iterator end() const { return names_.begin() + static_cast<std::ptrdiff_t>(count_); }

  // Writes name `i`, growing the list to i + 1 names when it is shorter.
  void Set(std::size_t i, std::string_view name) {
    if (i >= names_.size()) names_.resize(i + 1);
    names_[i].assign(name);
    if (i >= count_) count_ = i + 1;
  }
  // Keeps the first `count` names; the strings beyond stay for the next longer list.
  void Keep(std::size_t count) {
    if (count < count_) count_ = count;
  }

  // Takes `other`'s names into this list's room (a plain copy would drop the spare strings).
  void Assign(const ClipNames& other) {
    for (std::size_t i = 0; i < other.size(); ++i) Set(i, other[i]);
    Keep(other.size());
  }

  friend bool operator==(const ClipNames& a, const ClipNames& b) {
    return a.count_ == b.count_ && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator==(const ClipNames& a, const std::vector<std::string>& b) {
    return a.count_ == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
  friend std::ostream& operator<<(std::ostream& out, const ClipNames& names) {
    out << '{';
    for (auto it = names.begin(); it != names.end(); ++it) out << (it == names.begin() ? "\"" : ", \"") << *it << '"';
    return out << '}';
  }

 private:
  std::vector<std::string> names_;
  std::size_t count_ = 0;
};
