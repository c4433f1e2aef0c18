// The score root: one per process, created on first use and never
// destroyed. Its children are staves; it owns the music information.
// New and Import empty it with ScoreDeleter::DeleteAll and refill it.
#pragma once

#include <memory>

#include "model/CompositeScoreElement.h"

class MusicInformation;

class DocumentScoreElement : public CompositeScoreElement {
public:
    static DocumentScoreElement* GetInstance();

    void Accept(ScoreElementVisitor& visitor) override;

    MusicInformation* GetMusicInformation() const { return m_musicInformation.get(); }
    // Replaces the music information by a new, empty one.
    void ResetMusicInformation();

private:
    DocumentScoreElement();
    ~DocumentScoreElement() override;

    std::unique_ptr<MusicInformation> m_musicInformation;
};
