/*
 * Keeps, for each staff, a map from a tie start to its waiting entry: Add puts entries in and Take
 * removes them. Between OpenLine and CloseLine the same two calls also note what the line did, so
 * that AppendAsked can turn the noted questions into comparable words and Apply can repeat the
 * effect without laying the line out again.
 */
#include "render/WaitingTies.h"

#include "model/NoteScoreElement.h"

namespace {

std::uint64_t AddressWord(const void* pointer)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

} // namespace

void WaitingTies::Reset(std::size_t staves)
{
    m_staves.assign(staves, Staff());
    m_lineOpen = false;
    m_line = LineTies();
    m_added.clear();
}

void WaitingTies::Add(std::size_t staff, const Tie& tie)
{
    if (staff >= m_staves.size())
        m_staves.resize(staff + 1);
    // Keyed by the tie itself, so adding the same start again replaces its entry and Count does
    // not grow.
    m_staves[staff][tie.tie] = tie;
    if (m_lineOpen)
        m_added[tie.tie] = staff;
}

bool WaitingTies::Take(std::size_t staff, const TieScoreElement* start, Tie& taken)
{
    Staff* ties = staff < m_staves.size() ? &m_staves[staff] : nullptr;
    const auto found = ties ? ties->find(start) : Staff::iterator();
    const bool waiting = ties && found != ties->end();
    // Copied out before the erase below, which destroys the entry.
    if (waiting)
        taken = found->second;
    // A start the line added itself is the line's own business.
    if (m_lineOpen && !m_added.erase(start))
        m_line.asked.push_back({staff, start, waiting, waiting ? taken : Tie()});
    if (waiting)
        ties->erase(found);
    return waiting;
}

std::size_t WaitingTies::Count() const
{
    std::size_t count = 0;
    for (const Staff& staff : m_staves)
        count += staff.size();
    return count;
}

void WaitingTies::OpenLine()
{
    m_lineOpen = true;
    m_line = LineTies();
    m_added.clear();
}

WaitingTies::LineTies WaitingTies::CloseLine()
{
    m_lineOpen = false;
    // A start the line both added and took is already gone from m_added, so it appears in neither
    // list.
    for (const auto& [start, staff] : m_added) {
        const auto found = m_staves[staff].find(start);
        if (found != m_staves[staff].end())
            m_line.left.push_back({staff, found->second});
    }
    m_added.clear();
    LineTies line;
    line.asked.swap(m_line.asked);
    line.left.swap(m_line.left);
    return line;
}

void WaitingTies::AppendAsked(const LineTies& line, bool asTheyStandNow, std::vector<std::uint64_t>& words,
                              std::vector<const ScoreElement*>& notes) const
{
    words.push_back(line.asked.size());
    for (const LineTies::Asked& asked : line.asked) {
        words.push_back(asked.staff);
        words.push_back(AddressWord(asked.start));
        const Tie* tie = asked.waiting ? &asked.as : nullptr;
        if (asTheyStandNow) {
            const Staff* ties = asked.staff < m_staves.size() ? &m_staves[asked.staff] : nullptr;
            const auto found = ties ? ties->find(asked.start) : Staff::const_iterator();
            tie = ties && found != ties->end() ? &found->second : nullptr;
        }
        // The flag tells the two entry lengths apart: three words when nothing waits, eight when a
        // tie does. One of each makes 12 words with the leading count.
        words.push_back(tie != nullptr);
        if (!tie)
            continue;
        words.push_back(AddressWord(tie->note));
        words.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(tie->line)));
        words.push_back(tie->up);
        words.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(tie->after)));
        words.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(tie->lineEnd)));
        notes.push_back(tie->note);
    }
}

void WaitingTies::Apply(const LineTies& line)
{
    // Erasing comes before adding, so a start the line took and then added again ends up waiting.
    for (const LineTies::Asked& asked : line.asked)
        if (asked.waiting && asked.staff < m_staves.size())
            m_staves[asked.staff].erase(asked.start);
    for (const LineTies::Left& left : line.left)
        Add(left.staff, left.tie);
}
