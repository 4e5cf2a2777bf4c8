/*
 * Describes the devices on which the tests run the game, each by model, system and size in pixels;
 * allDevices is for tests that go through them all.
 */
#pragma once

#include "engine/host/Device.h"

#include <vector>

namespace kelvo::test {

inline const Device iphone{"iPhone", "iPhone OS", {640, 960}};
inline const Device iphoneTall{"iPhone", "iPhone OS", {640, 1136}};
inline const Device ipad{"iPad", "iPhone OS", {768, 1024}};
inline const Device ipadRetina{"iPad", "iPhone OS", {1536, 2048}};
inline const Device android{"Android phone", "Android", {720, 1280}};
inline const Device desktop{"x86_64", "Linux", {1920, 1080}};

inline const std::vector<Device> allDevices{iphone, iphoneTall, ipad, ipadRetina, android, desktop};

inline std::string nameOf(const Device& device) {
    // The height tells apart devices of one model, as in "iPhone 960" and "iPhone 1136".
    return device.model + " " + std::to_string(static_cast<int>(device.pixels.height));
}

} // namespace kelvo::test
