#pragma once
// The exit statuses of ravo-solve, in every mode.

inline constexpr int kExitFound = 0;
inline constexpr int kExitNotFound = 1;  // Exhausted or GaveUp
inline constexpr int kExitRowFault = 1;  // --sweep --estimates: a row's words disproved
inline constexpr int kExitUsage = 2;     // a usage error, a bad board or an unwritable picture
