// One extra button of a many-button dialog: what its press calls.
#pragma once

#include <functional>
#include <utility>

class ActionData {
 public:
  explicit ActionData(std::function<void()> callBack) : _callBack(std::move(callBack)) {}
  std::function<void()> _callBack;
};
