#include "engine/untTransWypTypy.h"

#include <gtest/gtest.h>

using namespace pramik2;

TEST(CaseChars, CaseAndNumberMapToOneCharacterAndBack) {
    const struct {
        int caseNumber, number;
        char expected;
    } cases[] = {{1, 1, '1'}, {7, 1, '7'}, {1, 2, 'A'}, {7, 2, 'G'},
                 {0, 1, 0},   {8, 1, 0},   {3, 0, 0},   {3, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.caseNumber << "/" << c.number);
        EXPECT_EQ(CaseChar(c.caseNumber, c.number), c.expected);
        int k = -1, n = -1;
        EXPECT_EQ(CaseOfChar(c.expected, k, n), c.expected != 0);
        if (c.expected != 0) {
            EXPECT_EQ(k, c.caseNumber);
            EXPECT_EQ(n, c.number);
        }
    }
    EXPECT_EQ(SingularCaseChar('F'), '6');
    EXPECT_EQ(SingularCaseChar('4'), '4');
    EXPECT_EQ(SingularCaseChar('H'), 'H');
}

TEST(Priorities, FiftyIsNeitherPreferredNorDemoted) {
    EXPECT_FALSE(IsPreferredPriority(50));
    EXPECT_FALSE(IsDemotedPriority(50));
    EXPECT_TRUE(IsPreferredPriority(51));
    EXPECT_TRUE(IsDemotedPriority(49));
}
