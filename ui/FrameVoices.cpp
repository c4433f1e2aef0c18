// The voice new notes, rests and triplets go into: Voice 1 to 4 on the
// editing toolbar.
#include "ui/OrvaneFrame.h"

#include "ui/CommandIds.h"

void OrvaneFrame::OnVoice(wxCommandEvent& event)
{
    SetVoice(event.GetId() - CommandId::Voice1 + 1);
}

void OrvaneFrame::OnUpdateVoice(wxUpdateUIEvent& event)
{
    event.Check(event.GetId() - CommandId::Voice1 + 1 == m_voice);
    event.Enable(HasView());
}
