# Where an installation keeps its files, below its prefix: the places that Debian gives a game. The programs find their
# assets and their video module from the folder above their own, so the build tree, whose programs are in bin/, holds
# them in the same places, and an installation runs from wherever it is put.

set(SIZZLYN_PROGRAMS games)
set(SIZZLYN_ASSETS share/games/sizzlyn)
# A folder of the game's own, for no other program to link; one right below lib/ would have the package run ldconfig.
set(SIZZLYN_MODULES lib/games/sizzlyn)
