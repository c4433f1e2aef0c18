#include <gtest/gtest.h>

#include "model/DocumentScoreElement.h"
#include "model/MeasureScoreElement.h"
#include "model/MusicInformation.h"
#include "model/NoteScoreElement.h"
#include "model/ScoreDeleter.h"
#include "model/StaffScoreElement.h"

TEST(ScoreDeleterTest, DeleteAllEmptiesTheSameRoot)
{
    DocumentScoreElement* root = DocumentScoreElement::GetInstance();
    EXPECT_EQ(root, DocumentScoreElement::GetInstance());
    auto* staff = new StaffScoreElement();
    auto* measure = new MeasureScoreElement();
    measure->Add(new NoteScoreElement());
    staff->Add(measure);
    root->Add(staff);
    root->GetMusicInformation()->SetTitle("Title");

    ScoreDeleter().DeleteAll();

    EXPECT_EQ(DocumentScoreElement::GetInstance(), root);
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_TRUE(root->GetMusicInformation()->GetTitle().empty());
}
