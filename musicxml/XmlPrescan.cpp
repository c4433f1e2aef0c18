#include "musicxml/XmlPrescan.h"

#include <cstring>

namespace {

// Walks the code units of the text: bytes, or 16-bit units of UTF-16.
// Markup is ASCII in every encoding read, so comparing units with ASCII
// characters is enough.
class Units {
public:
    Units(const unsigned char* data, std::size_t size) : m_data(data), m_size(size)
    {
        if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
            m_width = 2, m_littleEndian = true, m_pos = 2;
        } else if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF) {
            m_width = 2, m_littleEndian = false, m_pos = 2;
        } else if (size >= 2 && data[0] == '<' && data[1] == 0) {
            m_width = 2, m_littleEndian = true;
        } else if (size >= 2 && data[0] == 0 && data[1] == '<') {
            m_width = 2, m_littleEndian = false;
        }
    }

    bool AtEnd() const { return m_pos + m_width > m_size; }
    unsigned Peek() const
    {
        if (AtEnd())
            return 0;
        if (m_width == 1)
            return m_data[m_pos];
        return m_littleEndian ? m_data[m_pos] | (m_data[m_pos + 1] << 8) : (m_data[m_pos] << 8) | m_data[m_pos + 1];
    }
    unsigned Next()
    {
        const unsigned c = Peek();
        m_pos += m_width;
        return c;
    }
    // Moves to the next '<' (for single bytes with memchr).
    void SkipToOpen()
    {
        if (m_width == 1) {
            const void* found = std::memchr(m_data + m_pos, '<', m_size - m_pos);
            m_pos = found ? static_cast<const unsigned char*>(found) - m_data : m_size;
            return;
        }
        while (!AtEnd() && Peek() != '<')
            m_pos += m_width;
    }
    // Whether the text continues with the ASCII string `s`; consumes it if so.
    bool Take(const char* s)
    {
        const std::size_t saved = m_pos;
        for (; *s; ++s)
            if (AtEnd() || Next() != static_cast<unsigned char>(*s)) {
                m_pos = saved;
                return false;
            }
        return true;
    }
    // Moves past the next occurrence of `s` (or to the end).
    void SkipPast(const char* s)
    {
        while (!AtEnd()) {
            if (Take(s))
                return;
            Next();
        }
    }

private:
    const unsigned char* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    int m_width = 1;
    bool m_littleEndian = true;
};

// Skips a quoted value whose opening quote has been read.
void SkipQuoted(Units& in, unsigned quote)
{
    while (!in.AtEnd() && in.Next() != quote) {
    }
}

// Skips a document type declaration after "<!": up to its closing '>',
// past an internal subset in brackets, its quoted literals and comments.
// Notes entity declarations in the subset.
void SkipDeclaration(Units& in, XmlPrescan& result)
{
    int brackets = 0;
    while (!in.AtEnd()) {
        if (in.Take("<!--")) {
            in.SkipPast("-->");
            continue;
        }
        if (brackets > 0 && in.Take("<!ENTITY")) {
            result.declaresEntities = true;
            continue;
        }
        const unsigned c = in.Next();
        if (c == '"' || c == '\'')
            SkipQuoted(in, c);
        else if (c == '[')
            ++brackets;
        else if (c == ']' && brackets > 0)
            --brackets;
        else if (c == '>' && brackets == 0)
            return;
    }
}

// Skips a start tag after '<' up to its '>'; true when it closes itself
// ("/>").
bool SkipStartTag(Units& in)
{
    unsigned previous = 0;
    while (!in.AtEnd()) {
        const unsigned c = in.Next();
        if (c == '"' || c == '\'') {
            SkipQuoted(in, c);
            previous = c;
        } else if (c == '>') {
            return previous == '/';
        } else {
            previous = c;
        }
    }
    return false;
}

} // namespace

XmlPrescan PrescanXml(const char* data, std::size_t size, int depthLimit)
{
    Units in(reinterpret_cast<const unsigned char*>(data), size);
    XmlPrescan result;
    int depth = 0;
    for (;;) {
        in.SkipToOpen();
        if (in.AtEnd())
            return result;
        in.Next(); // '<'
        if (in.Take("/")) {
            in.SkipPast(">");
            if (depth > 0)
                --depth;
        } else if (in.Take("?")) {
            in.SkipPast("?>");
        } else if (in.Take("!--")) {
            in.SkipPast("-->");
        } else if (in.Take("![CDATA[")) {
            in.SkipPast("]]>");
        } else if (in.Take("!")) {
            SkipDeclaration(in, result);
        } else if (!SkipStartTag(in) && ++depth > result.deepest) {
            result.deepest = depth;
            if (result.deepest > depthLimit)
                return result;
        }
    }
}
