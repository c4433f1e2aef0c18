#include "model/DocumentScoreElement.h"

#include "model/MusicInformation.h"
#include "model/ScoreElementVisitor.h"

DocumentScoreElement* DocumentScoreElement::GetInstance()
{
    // Lives until the process ends; never destroyed, so its tree stays
    // reachable and no exit-time order matters.
    static DocumentScoreElement* const instance = new DocumentScoreElement();
    return instance;
}

DocumentScoreElement::DocumentScoreElement() : m_musicInformation(std::make_unique<MusicInformation>()) {}

DocumentScoreElement::~DocumentScoreElement() = default;

void DocumentScoreElement::Accept(ScoreElementVisitor& visitor)
{
    visitor.VisitDocument(this);
}

void DocumentScoreElement::ResetMusicInformation()
{
    m_musicInformation = std::make_unique<MusicInformation>();
}
