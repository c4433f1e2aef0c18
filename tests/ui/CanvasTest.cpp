#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/dcclient.h>
#include <wx/cmndata.h>
#include <wx/docview.h>

#include "render/PageSetup.h"
#include "render/ScoreDocument.h"
#include "render/ScorePage.h"
#include "CanvasEvents.h"
#include "ui/CommandIds.h"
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

// A zoom keeps the score point under the pointer where it is, to the
// pixel, along every axis the pages scroll in (pages smaller than the
// window stand in its middle instead).
TEST_F(CanvasTest, ZoomKeepsThePointUnderThePointer)
{
    ASSERT_TRUE(TestApp::NewDocument());
    const struct {
        int from, to;
        double x, y; // the pointer, as a fraction of the window
        wxPoint scroll; // scroll units before the zoom
    } cases[] = {
        {200, 300, 0.5, 0.5, {5, 20}},  {300, 200, 0.3, 0.7, {20, 40}}, {150, 400, 0.8, 0.2, {0, 10}},
        {400, 150, 0.6, 0.6, {40, 90}}, {300, 400, 0.1, 0.9, {3, 7}},   {400, 300, 0.5, 0.5, {17, 33}},
    };
    int checked = 0; // the axes that scrolled, where the point could be held
    for (const auto& c : cases) {
        frame->SetZoom(c.from);
        Paint();
        canvas->Scroll(c.scroll.x, c.scroll.y);
        Paint();
        // The window's size as it is now: a scroll bar the toolkit shows
        // or hides late (on a loaded machine) changes it.
        const wxSize before = canvas->GetClientSize();
        const wxPoint pointer(static_cast<int>(before.GetWidth() * c.x), static_cast<int>(before.GetHeight() * c.y));
        const wxRealPoint held = canvas->ScorePointAt(pointer);
        canvas->ZoomAbout(c.to, pointer);
        Paint();
        ASSERT_EQ(frame->GetZoom(), c.to);
        const wxRealPoint now = canvas->PixelOf(held);
        const wxSize client = canvas->GetClientSize();
        int unitsX = 0, unitsY = 0;
        canvas->GetVirtualSize(&unitsX, &unitsY);
        const wxString label = wxString::Format("%d%% to %d%% at (%d, %d)", c.from, c.to, pointer.x, pointer.y);
        if (unitsX > client.GetWidth()) {
            EXPECT_NEAR(now.x, pointer.x, 1.0) << label;
            ++checked;
        }
        if (unitsY > client.GetHeight()) {
            EXPECT_NEAR(now.y, pointer.y, 1.0) << label;
            ++checked;
        }
        // The canvas's own reckoning is what its drawing context does.
        wxClientDC dc(canvas);
        canvas->PrepareZoomedDC(dc);
        const wxPoint score(static_cast<int>(held.x), static_cast<int>(held.y));
        const wxRealPoint reckoned = canvas->PixelOf(wxRealPoint(score.x, score.y));
        EXPECT_NEAR(dc.LogicalToDeviceX(score.x), reckoned.x, 1.0) << label;
        EXPECT_NEAR(dc.LogicalToDeviceY(score.y), reckoned.y, 1.0) << label;
    }
    EXPECT_GE(checked, 8);
}

// Pages smaller than the window stand in its middle; when it holds two
// pages or more they stand side by side, and zooming out never leaves one
// cut off at the left.
TEST_F(CanvasTest, PagesAreCentredAndStandSideBySide)
{
    ASSERT_TRUE(TestApp::NewDocument());
    ScoreDocument* document = ScoreDocument::GetInstance();
    frame->SetZoom(400);
    Paint();
    canvas->Scroll(1000, 1000); // far right and down
    Paint();
    EXPECT_EQ(document->GetPagesAcross(), 1);
    for (const int zoom : {150, 75, 40}) {
        canvas->ZoomAbout(zoom, canvas->GetViewCentre());
        Paint();
        Paint(); // a change of pages across settles in a second paint
        const wxSize client = canvas->GetClientSize();
        wxClientDC dc(canvas);
        canvas->PrepareZoomedDC(dc);
        const wxRect first = document->GetPage(1)->GetPageRect();
        const int pitch = dc.LogicalToDeviceXRel(first.width + 100);
        const int across = std::max(1, client.GetWidth() / pitch);
        EXPECT_EQ(document->GetPagesAcross(), across) << zoom;
        if (document->GetPageCount() > 1 && across > 1) {
            EXPECT_EQ(document->GetPage(2)->GetPageRect().GetTop(), first.GetTop()) << zoom;
            EXPECT_GT(document->GetPage(2)->GetPageRect().GetLeft(), first.GetRight()) << zoom;
        }
        const wxSize pages = document->GetVirtualSize();
        const int width = dc.LogicalToDeviceXRel(pages.GetWidth());
        const int height = dc.LogicalToDeviceYRel(pages.GetHeight());
        // The page's left edge is on screen, and pages narrower (or lower)
        // than the window have equal room on both sides.
        EXPECT_GE(dc.LogicalToDeviceX(first.GetLeft()), 0) << zoom;
        if (width <= client.GetWidth()) {
            EXPECT_NEAR(dc.LogicalToDeviceX(0), (client.GetWidth() - width) / 2, 1) << zoom;
        }
        if (height <= client.GetHeight()) {
            EXPECT_NEAR(dc.LogicalToDeviceY(0), (client.GetHeight() - height) / 2, 1) << zoom;
        }
    }
}

// A new page size (landscape) rearranges the pages at once: as many across
// as the window holds of the new size.
TEST_F(CanvasTest, PagesFollowANewPageSize)
{
    ASSERT_TRUE(TestApp::NewDocument());
    frame->SetZoom(40);
    Paint();
    wxPageSetupDialogData landscape(*PageSetup::GetInstance()->GetPageSetupData());
    landscape.GetPrintData().SetOrientation(wxLANDSCAPE);
    PageSetup::GetInstance()->SetPageSetupData(landscape);
    ASSERT_TRUE(PageSetup::GetInstance()->Save()); // as the page setup command does
    CanvasEvents::Document(canvas)->UpdateAllViews();
    for (int i = 0; i < 3; ++i)
        Paint();
    ScoreDocument* document = ScoreDocument::GetInstance();
    ASSERT_EQ(document->GetPage(1)->GetPageRect().GetSize(), wxSize(2970, 2100));
    wxClientDC dc(canvas);
    canvas->PrepareZoomedDC(dc);
    const int pitch = dc.LogicalToDeviceXRel(document->GetPagePitch().GetWidth());
    EXPECT_EQ(document->GetPagesAcross(), std::max(1, canvas->GetClientSize().GetWidth() / pitch));
    const wxRect last = document->GetPage(document->GetPageCount())->GetPageRect();
    EXPECT_LE(dc.LogicalToDeviceX(last.GetRight()), canvas->GetClientSize().GetWidth());
    PageSetup::GetInstance()->SetDefaults();
}

// Shift with the wheel scrolls sideways; Ctrl with it zooms about the
// pointer; the plain wheel is left to the toolkit's scrolling.
TEST_F(CanvasTest, ShiftWheelScrollsSideways)
{
    ASSERT_TRUE(TestApp::NewDocument());
    frame->SetZoom(400);
    Paint();
    canvas->Scroll(10, 10);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_linesPerAction = 3;
    wheel.SetShiftDown(true);
    wheel.SetEventObject(canvas);
    canvas->ProcessWindowEvent(wheel);
    int x = 0, y = 0;
    canvas->GetViewStart(&x, &y);
    EXPECT_EQ(x, 13);
    EXPECT_EQ(y, 10);
    wheel.m_wheelRotation = 120;
    canvas->ProcessWindowEvent(wheel);
    canvas->GetViewStart(&x, &y);
    EXPECT_EQ(x, 10);
}

// View > Fit width gives a page's width the window; Fit page a whole page.
TEST_F(CanvasTest, FitWidthAndFitPage)
{
    ASSERT_TRUE(TestApp::NewDocument());
    Paint();
    const wxSize client = canvas->GetClientSize();
    const wxRect first = ScoreDocument::GetInstance()->GetPage(1)->GetPageRect();
    wxCommandEvent fitWidth(wxEVT_MENU, CommandId::FitWidth);
    frame->ProcessWindowEvent(fitWidth);
    Paint();
    {
        wxClientDC dc(canvas);
        canvas->PrepareZoomedDC(dc);
        const int pitch = dc.LogicalToDeviceXRel(first.width + 100);
        EXPECT_LE(pitch, client.GetWidth());
        EXPECT_GT(pitch, client.GetWidth() * 9 / 10);
    }
    wxCommandEvent fitPage(wxEVT_MENU, CommandId::FitPage);
    frame->ProcessWindowEvent(fitPage);
    Paint();
    wxClientDC dc(canvas);
    canvas->PrepareZoomedDC(dc);
    EXPECT_LE(dc.LogicalToDeviceYRel(first.height + 100), canvas->GetClientSize().GetHeight());
    EXPECT_GE(dc.LogicalToDeviceY(first.GetTop()), 0);
    EXPECT_LE(dc.LogicalToDeviceY(first.GetBottom()), canvas->GetClientSize().GetHeight());
}

} // namespace
