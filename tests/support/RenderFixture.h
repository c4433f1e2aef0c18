// A fixture for tests that run drawing passes: the catalogue, the music
// font and its ink boxes are made ready once; every test works in a scratch
// directory (the page setup and layout files are its own) with the default
// page setup and layout and an empty score, and runs its passes on a memory
// device context with 0.1 mm units.
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "model/StaffGeometry.h"
#include "render/ScorePainter.h"
#include "render/ScoreRenderer.h"

class ScratchDirectory;
class ScoreElement;

class RenderFixture : public ::testing::Test {
protected:
    // The default layout on A4 with 10 mm margins: content from (150, 150),
    // 1900 wide; four measures of 475 per line; staff tops at 150 + 150 and
    // 400 apart.
    static constexpr int kLeft = 150;
    static constexpr int kMeasureWidth = 475;
    static constexpr int kFirstStaffTop = 300;
    static constexpr int kLineDistance = 400;
    // A glyph centred on a point has its text origin half the black
    // notehead's extent (25 or 26 x 280, as the screen rounds) up and left.
    static constexpr int kHalfCellWidth = 13;
    static constexpr int kHalfCellHeight = 140;

    // The y of a staff position on the staff whose top line is at `top`.
    static int StaffY(int position, int top = kFirstStaffTop) { return StaffGeometry::PositionY(top, position); }

    RenderFixture();
    ~RenderFixture() override;
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A white bitmap of `size` pixels selected into a memory DC mapped to
    // 0.1 mm at the zoom (percent).
    struct Canvas {
        Canvas(const wxSize& size, int zoom);
        wxBitmap bitmap;
        wxMemoryDC dc;
    };

    // One pass of the fixture's renderer on a fresh canvas, recording what
    // it draws into strokes (cleared first).
    void Pass(int zoom = 100, const wxSize& size = wxSize(1600, 1000));

    // Strokes of one kind, glyphs of one code, lines from `from` to `to`.
    std::vector<ScorePainter::Stroke> Glyphs(int code) const;
    // The strokes of one kind (splines, polygons...), in the order drawn.
    std::vector<ScorePainter::Stroke> StrokesOf(ScorePainter::Stroke::Kind kind) const;
    bool HasLine(const wxPoint& from, const wxPoint& to) const;
    // Stems: the upright bars (filled rectangles at most 3 units wide and
    // longer than a space) in drawing order.
    std::vector<ScorePainter::Stroke> Stems() const;
    int CountLines(const wxPoint& from, const wxPoint& to) const;

    // The ink box of a recorded glyph, at the size it was drawn.
    wxRect InkOf(const ScorePainter::Stroke& glyph) const;

    static wxRect BoxOf(const ScoreElement* element);
    // The x of the point a note was centred on, from its head's box.
    int PointX(const ScoreElement* note) const;

    ScoreRenderer renderer;
    std::vector<ScorePainter::Stroke> strokes;

private:
    std::unique_ptr<ScratchDirectory> m_scratch;
};
