/*
 * Holds the program's names and its version as compile-time strings, the version once with commas
 * and once with dots.
 */
#pragma once
// The version block of the program.

inline constexpr const char* kProductName = "8数码问题 A*算法 应用程序";
inline constexpr const char* kInternalName = "8数码问题 A*算法";
inline constexpr const char* kFileDescription = "8数码问题 A*算法 Microsoft 基础类应用程序";
inline constexpr const char* kVersionText = "1, 0, 0, 1";
inline constexpr const char* kVersionDotted = "1.0.0.1";
