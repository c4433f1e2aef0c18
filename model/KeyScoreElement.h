// A key signature (a container with no children in practice).
#pragma once

#include <wx/string.h>

#include "model/CompositeScoreElement.h"

class KeyScoreElement : public CompositeScoreElement {
public:
    KeyScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // -7..+7: number of sharps when positive, of flats when negative.
    int GetFifths() const { return m_fifths; }
    void SetFifths(int fifths) { m_fifths = fifths; }
    // The mode the file names ("major", "minor", "dorian"...); empty when
    // none is given.
    const wxString& GetMode() const { return m_mode; }
    void SetMode(const wxString& mode) { m_mode = mode; }

private:
    int m_fifths;
    wxString m_mode;
};
