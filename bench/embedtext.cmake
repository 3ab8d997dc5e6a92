# Writes a C++ source that holds the text of a file as the string kText, for a program that only
# writes it out. Usage: cmake -DINPUT=file -DOUTPUT=source.cpp -P embedtext.cmake
file(READ ${INPUT} text)
file(WRITE ${OUTPUT} "extern const char kText[];\nconst char kText[] = R\"text(${text})text\";\n")
