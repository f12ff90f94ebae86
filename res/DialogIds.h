#pragma once
// The controls of dialog templates 100, 130 and 132 (res/DialogTemplates.cpp).

#include <array>

// Template 130, the simple input dialog: its two grids of push-like radio buttons, row-major.
// There is no control 1003. The first id of each grid starts its group.
inline constexpr std::array<int, 9> kSimpleStartButtonIds{1000, 1001, 1002, 1004, 1005,
                                                          1006, 1007, 1008, 1009};
inline constexpr std::array<int, 9> kSimpleGoalButtonIds{1010, 1011, 1012, 1013, 1014,
                                                         1015, 1016, 1017, 1018};

// Template 132, the advanced input dialog: its two groups of integer boxes, row-major.
inline constexpr std::array<int, 9> kAdvancedStartEditIds{1026, 1027, 1028, 1029, 1030,
                                                          1031, 1032, 1033, 1034};
inline constexpr std::array<int, 9> kAdvancedGoalEditIds{1025, 1024, 1023, 1022, 1021,
                                                         1020, 1019, 1018, 1009};
