/*
 * Construction makes this object the active log target with logging enabled; destruction restores
 * both, so nested captures must end in reverse order.
 */
#include "musicxml/XmlLogCapture.h"

XmlLogCapture::XmlLogCapture() : m_previous(wxLog::SetActiveTarget(this)), m_wasEnabled(wxLog::EnableLogging(true))
{
}

XmlLogCapture::~XmlLogCapture()
{
    wxLog::EnableLogging(m_wasEnabled);
    wxLog::SetActiveTarget(m_previous);
}

void XmlLogCapture::DoLogTextAtLevel(wxLogLevel level, const wxString& message)
{
    // Lower levels are more severe in wxWidgets.
    if (level <= wxLOG_Warning && m_first.empty())
        m_first = message;
}
