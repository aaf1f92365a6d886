// The drawing tests' readable surfaces and PNG writer, built into this program too.
#include "../../drawing/DrawingTestSupport.cpp"
