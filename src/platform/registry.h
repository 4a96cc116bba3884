#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/text.h"

namespace folivo {

// Named values under keys, in one small text file that every change replaces. A file that cannot be
// read or written is not reported; the values then last as long as the program runs.
class Registry {
 public:
  explicit Registry(Text path);

  [[nodiscard]] std::optional<Text> ReadText(TextView key, TextView name) const;
  [[nodiscard]] std::optional<int> ReadNumber(TextView key, TextView name) const;
  // The names of the keys right under this one that hold values, in order.
  [[nodiscard]] std::vector<Text> SubKeys(TextView key) const;
  void WriteText(TextView key, TextView name, TextView value);
  void WriteNumber(TextView key, TextView name, int value);
  void Delete(TextView key, TextView name);

 private:
  void Save() const;

  Text path_;
  std::map<Text, Text> values_;  // by key\name
};

}  // namespace folivo
