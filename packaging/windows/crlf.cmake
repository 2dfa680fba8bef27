# cmake -DIN=text -DOUT=text.txt -P crlf.cmake: a copy with CRLF line ends.
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
