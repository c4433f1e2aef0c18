// A key signature (a container with no children in practice).
#pragma once

#include <wx/string.h>

#include "model/CompositeScoreElement.h"
#include "model/Recorded.h"

class KeyScoreElement : public CompositeScoreElement {
public:
    KeyScoreElement();

    void Accept(ScoreElementVisitor& visitor) override;

    // -7..+7: number of sharps when positive, of flats when negative.
    int GetFifths() const { return m_fifths; }
    void SetFifths(int fifths) { m_fifths.Set(fifths, this); }
    // The mode the file names ("major", "minor", "dorian"...); empty when
    // none is given.
    const wxString& GetMode() const { return m_mode; }
    void SetMode(const wxString& mode) { m_mode.Set(mode, this); }

private:
    Recorded<int> m_fifths;
    Recorded<wxString> m_mode;
};
