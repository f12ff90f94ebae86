// The lock keys as the native modifier bits of a key event show them (Wayland's key events
// carry the compositor's modifier state): Lock is Caps Lock, Mod2 Num Lock; Scroll Lock is no
// modifier, so nothing can be told of it.

#include "framework/wnd/LockKeys.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct BitsCase {
    const char* name;
    quint32 bits;
    std::optional<bool> caps;
    std::optional<bool> num;
};

class LockBitsTest : public ::testing::TestWithParam<BitsCase> {};

TEST_P(LockBitsTest, TellCapsAndNumButNeverScroll) {
    EXPECT_EQ(LockFromModifierBits(GetParam().bits, LockKey::Caps), GetParam().caps);
    EXPECT_EQ(LockFromModifierBits(GetParam().bits, LockKey::Num), GetParam().num);
    EXPECT_EQ(LockFromModifierBits(GetParam().bits, LockKey::Scroll), std::nullopt);
}

const BitsCase kBits[] = {
    {"NoneLocked", 0x00, false, false},
    {"CapsLocked", 0x02, true, false},
    {"NumLocked", 0x10, false, true},
    {"BothLocked", 0x12, true, true},
    {"ShiftAndControlHeldAreNoLocks", 0x05, false, false},
    {"EveryOtherModifierIsNoLock", ~quint32{0x12}, false, false},
};
INSTANTIATE_TEST_SUITE_P(Bits, LockBitsTest, ::testing::ValuesIn(kBits), NameOfCase());

}  // namespace
