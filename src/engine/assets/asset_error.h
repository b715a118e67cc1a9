#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// An asset is missing or broken. The game cannot go on; the message names the asset.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view asset, std::string_view reason)
        : std::runtime_error("cannot load " + std::string(asset) + ": " + std::string(reason)) {}
};

}  // namespace engine
