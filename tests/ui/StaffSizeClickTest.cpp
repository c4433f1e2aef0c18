// A smaller staff: the music is drawn smaller on the page and a click on a
// drawn line still writes that line's pitch.
#include <gtest/gtest.h>

#include "model/MeasureScoreElement.h"
#include "model/NoteScoreElement.h"
#include "model/StaffGeometry.h"
#include "render/ScoreLayout.h"
#include "support/AppFixture.h"
#include "support/LaidOutFixture.h"
#include "support/ScratchDirectory.h"
#include "ui/CommandIds.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"

namespace {

TEST(StaffSizeClick, AClickOnASmallerStaffsLineWritesItsPitch)
{
    ScratchDirectory scratch;
    OrvaneFrame* frame = TestApp::Frame();
    ASSERT_TRUE(TestApp::NewDocument());
    OrvaneCanvas* canvas = frame->GetCanvas();
    int index = 0;
    for (int size : {70, 100, 55}) {
        SCOPED_TRACE(size);
        ++index;
        ScoreLayout::GetInstance()->SetStaffSize(size);
        ASSERT_TRUE(ScoreLayout::GetInstance()->Save());
        LaidOut::Pass();
        // A measure of its own for each size (the first line has four).
        MeasureScoreElement* measure = LaidOut::Measure(index);
        ASSERT_NE(measure, nullptr);
        const int before = measure->GetChildCount();
        const wxRect box = LaidOut::Box(measure);
        // Where the G4 line (position 2) and a point inside the measure
        // are on the page: the music's units at the staff's scale.
        const double scale = size / 100.0;
        const int top = StaffGeometry::StaffTopOfBox(box);
        const wxRealPoint page((box.x + box.width / 2) * scale, StaffGeometry::PositionY(top, 2) * scale);
        const wxRealPoint pixel = canvas->PixelOf(page);
        frame->SetTool(CommandId::NoteQuarter);
        frame->SetEditMode(CommandId::InsertionMode);
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.m_x = static_cast<int>(pixel.x + 0.5);
            event.m_y = static_cast<int>(pixel.y + 0.5);
            event.m_leftDown = type == wxEVT_LEFT_DOWN;
            event.SetEventObject(canvas);
            canvas->ProcessWindowEvent(event);
        }
        ASSERT_EQ(measure->GetChildCount(), before + 1);
        NoteScoreElement* written = nullptr;
        for (int i = 0; ScoreElement* child = measure->GetChild(i); ++i)
            if (auto* note = dynamic_cast<NoteScoreElement*>(child))
                written = note;
        ASSERT_NE(written, nullptr);
        EXPECT_EQ(written->GetStep(), 'G');
        EXPECT_EQ(written->GetOctave(), 4);
    }
    frame->SetEditMode(CommandId::SelectionMode);
    ScoreLayout::GetInstance()->SetDefaults();
    TestApp::CloseDocuments();
}

} // namespace
