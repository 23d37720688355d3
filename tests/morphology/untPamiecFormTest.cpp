// SPDX-License-Identifier: GPL-3.0-or-later
#include "morphology/untPamiecForm.h"

#include <gtest/gtest.h>

#include <string>

using namespace pramik2;

TEST(KeptForms, KeysOfDifferentRequestsDiffer) {
    // Texts that join to the same bytes, numbers that share their low byte,
    // and a text that ends in what a number would add.
    const std::string keys[] = {
        TPamiecForm::Key({"ab", "c"}, {1}),    TPamiecForm::Key({"a", "bc"}, {1}),
        TPamiecForm::Key({"abc", ""}, {1}),    TPamiecForm::Key({"ab", "c"}, {257}),
        TPamiecForm::Key({"ab", "c"}, {-1}),   TPamiecForm::Key({"ab", "c"}, {1, 0}),
        TPamiecForm::Key({"ab", "c"}, {0, 1}), TPamiecForm::Key({std::string("ab\0\0\0", 5), "c"}, {}),
    };
    for (std::size_t i = 0; i < std::size(keys); ++i)
        for (std::size_t j = i + 1; j < std::size(keys); ++j) EXPECT_NE(keys[i], keys[j]) << i << " " << j;
    EXPECT_EQ(TPamiecForm::Key({"ab", "c"}, {1}), keys[0]);
}

TEST(KeptForms, AnswersWhatWasKeptAndStaysBounded) {
    TPamiecForm kept;
    std::string form = "left alone";
    EXPECT_FALSE(kept.Find(TPamiecForm::Key({"kot"}, {2}), form));
    EXPECT_EQ(form, "left alone");
    kept.Keep(TPamiecForm::Key({"kot"}, {2}), "kota");
    kept.Keep(TPamiecForm::Key({"kot"}, {3}), "kotu");
    ASSERT_TRUE(kept.Find(TPamiecForm::Key({"kot"}, {2}), form));
    EXPECT_EQ(form, "kota");
    ASSERT_TRUE(kept.Find(TPamiecForm::Key({"kot"}, {3}), form));
    EXPECT_EQ(form, "kotu");

    // Filled to the limit, all stay; one more empties it and starts again.
    for (std::size_t i = 2; i < TPamiecForm::kLimit; ++i)
        kept.Keep(TPamiecForm::Key({"w"}, {static_cast<int>(i)}), "f" + std::to_string(i));
    EXPECT_TRUE(kept.Find(TPamiecForm::Key({"kot"}, {2}), form));
    EXPECT_TRUE(kept.Find(TPamiecForm::Key({"w"}, {static_cast<int>(TPamiecForm::kLimit - 1)}), form));
    kept.Keep(TPamiecForm::Key({"pies"}, {1}), "pies");
    EXPECT_FALSE(kept.Find(TPamiecForm::Key({"kot"}, {2}), form));
    ASSERT_TRUE(kept.Find(TPamiecForm::Key({"pies"}, {1}), form));
    EXPECT_EQ(form, "pies");
}
