# Fails unless the PNG file has the width and height given.
file(READ ${PNG} header HEX OFFSET 16 LIMIT 8)
string(SUBSTRING ${header} 0 8 w)
string(SUBSTRING ${header} 8 8 h)
math(EXPR w "0x${w}")
math(EXPR h "0x${h}")
if(NOT w EQUAL ${WIDTH} OR NOT h EQUAL ${HEIGHT})
  message(FATAL_ERROR "${PNG} is ${w} x ${h}, expected ${WIDTH} x ${HEIGHT}")
endif()
