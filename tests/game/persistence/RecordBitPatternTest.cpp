#include <bit>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "game/persistence/MyLevelData.h"

using park::MyLevelData;

// Signalling NaNs keep their bits: a float read through a double would come back quiet (its top
// fraction bit set).
TEST(MyLevelDataBits, SignallingNansReadBackWithTheirBits) {
    const std::uint32_t patterns[] = {0x7f800001u, 0xff800123u, 0x7fbfffffu};
    MyLevelData d(3, 0, 0, 0, 0);
    for (std::size_t i = 0; i < 3; ++i)
        d.arrayOfPositionsX[i] = std::bit_cast<float>(patterns[i]);
    d.CameraX = std::bit_cast<float>(patterns[0]);
    const auto back = MyLevelData::decode(d.encode());
    ASSERT_TRUE(back);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back->arrayOfPositionsX[i]), patterns[i]) << i;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back->CameraX), patterns[0]);
}
