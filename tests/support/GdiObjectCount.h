// Live GDI objects of this process, for tests that assert that nothing leaked.
#pragma once

// Counts the entries of the process's GDI handle table that hold an object of this process (the table
// the process environment block points at; Wine keeps one like it). Where there is no such table, every
// handle index is asked for its object type. GetGuiResources cannot serve: under Wine it answers 0.
int CountGdiObjects();
