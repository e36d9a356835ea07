#pragma once
// Heap allocations made by the whole benchmark program so far, counted by the replacement
// operator new in EventBench.cpp (one program can only have one). A benchmark reads it before
// and after its timed loop to show what it allocates per iteration.
long long HeapAllocationsSoFar();
