// Draws the title block at the top of page 1 (the title, then the composer
// at the left and the poet at the right) and moves page 1's content top
// down by the room it took, so the music starts below it.
#pragma once

class ScoreDocument;
class wxDC;

class MusicInformationRenderer {
public:
    // Draws on the first page of the given document (not owned).
    explicit MusicInformationRenderer(ScoreDocument& document) : m_document(document) {}
    virtual ~MusicInformationRenderer() = default;

    void Draw(wxDC& dc);

private:
    ScoreDocument& m_document;
};
