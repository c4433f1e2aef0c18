/*
 * Converts beam values to texts and back through one table indexed by value, so its order must
 * match the enum's.
 */
#include "musicxml/BeamTexts.h"

namespace {

const wxString kTexts[BEAM_VALUE_COUNT] = {wxString(), L"begin", L"continue", L"end", L"forward hook",
                                           L"backward hook"};

} // namespace

int BeamValueFromText(const wxString& text)
{
    wxString trimmed(text);
    trimmed.Trim(true).Trim(false);
    for (int value = BEAM_BEGIN; value < BEAM_VALUE_COUNT; ++value)
        if (trimmed == kTexts[value])
            return value;
    return -1;
}

const wxString* BeamValueText(int value)
{
    // The range is checked before indexing; the pointer leads into the static table, so callers
    // must not delete it.
    return value > BEAM_NONE && value < BEAM_VALUE_COUNT ? &kTexts[value] : nullptr;
}
