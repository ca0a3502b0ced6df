#pragma once
// Identity of the running application as the build settings name it. Filled
// once at start-up by the app from its build-settings asset; plain value type.
#include <string>
#include <utility>

namespace kit {

class AppInfo {
 public:
  void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }
  void SetVersion(std::string version) { version_ = std::move(version); }
  void SetProductName(std::string product_name) { product_name_ = std::move(product_name); }

  // Reverse-domain application identifier, e.g. "com.example.zorbel".
  const std::string& Identifier() const { return identifier_; }
  // Version text as shown to the player and compared by the update check, e.g. "1.0.0".
  const std::string& Version() const { return version_; }
  const std::string& ProductName() const { return product_name_; }

 private:
  std::string identifier_;
  std::string version_ = "1.0.0";
  std::string product_name_ = "Zorbel";
};

}  // namespace kit
