#include "engine/base/SmallVector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Held = std::shared_ptr<int>;

std::vector<int> values(const engine::SmallVector<Held, 2>& list) {
    std::vector<int> out;
    for (const Held& held : list) out.push_back(*held);
    return out;
}

// Growing past the inline room, erasing on either side of it and clearing
// keep the order and let go of every element no longer listed.
TEST(SmallVector, KeepsOrderAndReleasesWhatItDrops) {
    for (const int count : {1, 2, 3, 5}) {
        SCOPED_TRACE(count);
        engine::SmallVector<Held, 2> list;
        std::vector<std::weak_ptr<int>> watch;
        std::vector<int> expected;
        for (int i = 0; i < count; ++i) {
            Held held = std::make_shared<int>(i);
            watch.push_back(held);
            list.push_back(std::move(held));
            expected.push_back(i);
        }
        EXPECT_EQ(list.spilled(), count > 2);
        EXPECT_EQ(values(list), expected);

        list.eraseIf([](const Held& held) { return held && *held % 2 == 0; });
        std::erase_if(expected, [](int v) { return v % 2 == 0; });
        EXPECT_EQ(values(list), expected);
        for (int i = 0; i < count; ++i) EXPECT_EQ(watch[i].expired(), i % 2 == 0) << i;

        list.clear();
        EXPECT_TRUE(list.empty());
        EXPECT_FALSE(list.spilled());
        for (const auto& weak : watch) EXPECT_TRUE(weak.expired());

        // Cleared, it fills its inline room again from the start.
        list.push_back(std::make_shared<int>(7));
        EXPECT_EQ(values(list), std::vector<int>{7});
    }
}

}  // namespace
