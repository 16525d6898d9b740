#pragma once

// Every prediction runs with all floating-point exceptions masked: a
// division by zero or an overflow gives the processor's masked result (an
// infinity, a NaN) instead of a trap. The masks stay for the rest of the run.
void MaskFloatingPointExceptions();
