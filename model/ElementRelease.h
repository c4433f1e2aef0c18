// Releasing elements taken out of the tree.
//
// Remove, Replace and ReplaceWithList never destroy: whoever detaches an
// element owns it and either puts it back into a tree or hands it to
// DestroyDetached. Destroying is always safe for the rest of the score: tie
// ends clear their partner's link (TieScoreElement), the only link between
// elements of the tree.
#pragma once

class ScoreElement;

// Destroys `element` and everything below it, each exactly once. An element
// that still has a parent is taken out of it first. The score root is never
// destroyed: it is only emptied. Null is ignored.
void DestroyDetached(ScoreElement* element);
