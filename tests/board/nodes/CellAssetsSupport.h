/*
 * Loads a layout or skeleton by path and reports each thing missing from it as a test failure.
 * Tests fill a table of cases and pass them one by one to the matching check. A missing child or
 * animation lets the check go on, while an empty path or unusable skeleton data ends that case
 * alone.
 */
#pragma once

// Checks that a shipped layout or skeleton holds what the cell nodes look up in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/StringTable.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SkeletonAnimation.h"

namespace cell_assets {

inline std::string e(int number) { return stringTableEntry(number); }

// indexed(88, 3) is entry 88 followed by "3".
inline std::string indexed(int number, int i) { return stringTableEntry(number) + std::to_string(i); }

// A child path: names of string-table entries (or plain names) from the root down.
struct LayoutCase {
    std::string path;
    std::vector<std::vector<std::string>> children;
    // 0 still demands a timeline.
    int lastFrame; // -1: no timeline needed
};

inline void expectLayoutHolds(const LayoutCase& c)
{
    ASSERT_FALSE(c.path.empty());
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(c.path)) << c.path;
    engine::Node* root = engine::CSLoader::createNode(c.path);
    for (const std::vector<std::string>& names : c.children) {
        const engine::Node* node = root;
        std::string where = c.path;
        for (const std::string& name : names) {
            where += "/" + name;
            // Once a name is missing, null is carried down, so the failure shows the whole path.
            node = node != nullptr ? node->getChildByName(name) : nullptr;
        }
        EXPECT_NE(node, nullptr) << where;
    }
    if (c.lastFrame >= 0) {
        EXPECT_GE(engine::CSLoader::createTimeline(c.path)->getDuration(), c.lastFrame) << c.path;
    }
}

struct SkeletonCase {
    const char* file;
    std::vector<std::string> animations;
    // May be left out; no skins are checked then.
    std::vector<std::string> skins = {};
};

inline void expectSkeletonHolds(const SkeletonCase& c)
{
    const auto data = engine::SkeletonAnimation::dataForFile(c.file);
    // Asserted, since the lookups below dereference data.
    ASSERT_TRUE(data && data->fromSidecar) << c.file;
    for (const std::string& name : c.animations) {
        EXPECT_NE(data->find(name), nullptr) << c.file << " " << name;
    }
    for (const std::string& skin : c.skins) {
        EXPECT_NE(std::find(data->skins.begin(), data->skins.end(), skin), data->skins.end()) << c.file << " " << skin;
    }
}

} // namespace cell_assets
