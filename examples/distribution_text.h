#pragma once

// The user-distribution file of the shifter with 2, 3 or 4 groups: a comment
// that explains the format, then every combination of the groups' one-hot
// classes. The file of two groups is also the default user-distribution
// text. Writes under the current distributionFileName; 0 when written whole,
// 1 otherwise.
int WriteDistributionFile(int groups);
