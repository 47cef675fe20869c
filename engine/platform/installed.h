// The one installed form of each platform service: the desktop's until a test or the game puts
// another in its place.
#pragma once

#include <memory>

namespace engine::platform::detail {

template <class Service>
std::unique_ptr<Service>& Installed() {
  static std::unique_ptr<Service> service;
  return service;
}

// The installed form, making the default one on first use.
template <class Service, class MakeDefault>
Service& InstalledOr(MakeDefault make_default) {
  std::unique_ptr<Service>& service = Installed<Service>();
  if (!service) service = make_default();
  return *service;
}

}  // namespace engine::platform::detail
