#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <wx/dcclient.h>
#include <wx/docview.h>

#include "render/PageSetup.h"
#include "render/ScoreDocument.h"
#include "support/ScratchDirectory.h"
#include "support/AppFixture.h"
#include "ui/OrvaneCanvas.h"
#include "ui/OrvaneFrame.h"
#include "ui/OrvaneView.h"

namespace {

class CanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = TestApp::Frame();
        canvas = frame->GetCanvas();
        PageSetup::GetInstance()->SetDefaults();
        canvas->Bind(wxEVT_PAINT, &CanvasTest::CountPaint, this);
    }
    void TearDown() override
    {
        canvas->Unbind(wxEVT_PAINT, &CanvasTest::CountPaint, this);
        TestApp::CloseDocuments();
        frame->SetZoom(100);
    }

    void CountPaint(wxPaintEvent& event)
    {
        ++paints;
        event.Skip();
    }

    // Repaints the canvas and waits for the paint.
    void Paint()
    {
        const int before = paints;
        canvas->Refresh();
        canvas->Update();
        TestApp::PumpUntil([this, before] { return paints > before; }, 1000);
    }

    // The scroll area in scroll units (at least the window's size: the
    // toolkit never makes it smaller).
    wxSize ScrollUnits() const
    {
        int width = 0, height = 0;
        canvas->GetVirtualSize(&width, &height);
        return wxSize(width / 20, height / 20);
    }

    ScratchDirectory scratch;
    OrvaneFrame* frame = nullptr;
    OrvaneCanvas* canvas = nullptr;
    int paints = 0;
};

TEST_F(CanvasTest, WithoutViewPaintsBackgroundOnly)
{
    ASSERT_EQ(canvas->GetView(), nullptr);
    canvas->UpdateScrollbars(); // nothing to size from
    Paint();
    EXPECT_GE(paints, 1);
}

TEST_F(CanvasTest, ScrollAreaFollowsPagesAndZoom)
{
    ASSERT_TRUE(TestApp::NewDocument());
    ASSERT_NE(canvas->GetView(), nullptr);
    // At 200 % one A4 page is taller than the window, at 400 % also wider.
    frame->SetZoom(200);
    Paint();
    int ux = 0, uy = 0;
    canvas->GetScrollPixelsPerUnit(&ux, &uy);
    EXPECT_EQ(ux, 20);
    EXPECT_EQ(uy, 20);
    wxClientDC dc(canvas);
    canvas->PrepareZoomedDC(dc);
    const wxSize pages = ScoreDocument::GetInstance()->GetVirtualSize();
    const wxSize at200 = ScrollUnits();
    EXPECT_EQ(at200.GetHeight(), dc.LogicalToDeviceYRel(pages.GetHeight()) / 20);

    frame->SetZoom(400);
    Paint();
    const wxSize at400 = ScrollUnits();
    EXPECT_NEAR(at400.GetHeight(), 2 * at200.GetHeight(), 1);
    wxClientDC zoomed(canvas);
    canvas->PrepareZoomedDC(zoomed);
    EXPECT_EQ(at400.GetWidth(), zoomed.LogicalToDeviceXRel(pages.GetWidth()) / 20);
}

TEST_F(CanvasTest, ClickMapsToScoreUnitsAtTheZoom)
{
    ASSERT_TRUE(TestApp::NewDocument());
    canvas->Scroll(0, 0);
    // 100 pixels right of the score's origin (pages narrower than the
    // window stand in its middle).
    auto scoreX = [&](int zoom) {
        frame->SetZoom(zoom);
        Paint();
        wxClientDC dc(canvas);
        canvas->PrepareZoomedDC(dc);
        EXPECT_EQ(dc.GetMapMode(), wxMM_LOMETRIC);
        return dc.DeviceToLogicalX(100 + canvas->GetShift().x);
    };
    const int at200 = scoreX(200);
    const int at50 = scoreX(50);
    wxClientDC plain(canvas);
    plain.SetMapMode(wxMM_LOMETRIC);
    double unitsPerPixel = plain.DeviceToLogicalXRel(1000) / 1000.0;
    EXPECT_NEAR(at200, 100 * unitsPerPixel / 2, 1);
    EXPECT_NEAR(at50, 4 * at200, 4);
}

TEST_F(CanvasTest, PaintingSettles)
{
    ASSERT_TRUE(TestApp::NewDocument());
    Paint();
    // Whatever the window still has pending (its first showing, a dialog
    // closed just before) is drawn and done: no repaint for a while.
    int seen = -1;
    ASSERT_TRUE(TestApp::PumpUntil(
        [&] {
            const bool quiet = paints == seen;
            seen = paints;
            TestApp::Pump(150);
            return quiet;
        },
        5000))
        << "the canvas keeps repainting by itself";
    paints = 0;
    canvas->Refresh();
    // One repaint asked for (however busy the machine, it comes)...
    ASSERT_TRUE(TestApp::PumpUntil([&] { return paints >= 1; }, 5000)) << "the asked-for repaint never came";
    // ...and updating the scrollbars must not ask for more again and again.
    TestApp::Pump(600);
    EXPECT_LE(paints, 3);
}

TEST_F(CanvasTest, NewDocumentStartsAtTheOrigin)
{
    ASSERT_TRUE(TestApp::NewDocument());
    frame->SetZoom(400);
    Paint();
    canvas->Scroll(10, 20);
    ASSERT_TRUE(TestApp::NewDocument());
    int x = -1, y = -1;
    canvas->GetViewStart(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

} // namespace
