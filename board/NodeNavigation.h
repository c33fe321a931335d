#pragma once

#include "BoardLayout.h"
#include "PravellProgram.h"

// Moving between the nodes of the star with the arrow keys and Tab.
enum class NodeStep
{
    Left,
    Right,
    Up,
    Down,
    Next,      // Tab: the next node round the star, clockwise as it is drawn
    Previous,  // Shift+Tab: the one before
};

// The node a step from `from` lands on. An arrow goes to the nearest node
// lying that way (strictly further in the arrow's direction), counting
// sideways distance double so that the node most nearly straight ahead wins;
// ties go to the lower node number. No node that way: `from` itself.
// From 0 (no node yet) every step lands on node 1.
int StepFromNode(const PravellProgram& program, const BoardLayout& layout, int from, NodeStep step);
