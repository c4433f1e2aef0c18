// What File > New puts in the score: the score root emptied and given one
// staff of 40 empty measures.
#pragma once

namespace NewScore {

const int kMeasures = 40;

// Empties DocumentScoreElement::GetInstance() (music information included)
// and appends one staff of kMeasures empty measures.
void Build();

} // namespace NewScore
