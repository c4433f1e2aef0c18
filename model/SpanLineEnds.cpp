/*
 * Looks for a matching start listed ahead of the stop; `stop` must be an element of `atElement`
 * itself, because its address ends the search.
 */
#include "model/SpanLineEnds.h"

bool StopsOnItsStart(const NoteSpanLine& stop, const std::vector<NoteSpanLine>& atElement)
{
    if (!stop.IsStop() || stop.afterElement)
        return false;
    for (const NoteSpanLine& other : atElement) {
        if (&other == &stop)
            return false;
        if (other.kind == stop.kind && other.number == stop.number && other.IsStart() && !other.afterElement)
            return true;
    }
    return false;
}
