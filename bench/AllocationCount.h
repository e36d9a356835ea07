#pragma once
// Heap allocations made by the whole benchmark process so far, counted by the replacement
// operator new in EventBench.cpp; benchmarks read it before and after their timed loop.
long long AllocationCount();
