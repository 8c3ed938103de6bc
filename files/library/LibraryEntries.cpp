// The library's entries, each drawn and described from Life facts. Every
// entry's period, speed, lifespan or what it makes is checked by running it.
#include "files/library/PatternLibrary.h"

namespace life {

namespace {

constexpr LibraryEntry kEntries[] = {
    {.name = "Block", .kind = LibraryKind::StillLife,
     .history = "The most common object in Life: nearly every random start leaves some.",
     .rle = "x = 2, y = 2, rule = B3/S23\n"
            "2o$2o!\n"},
    {.name = "Beehive", .kind = LibraryKind::StillLife,
     .history = "The second most common still life left by random starts.",
     .rle = "x = 4, y = 3, rule = B3/S23\n"
            "b2o$o2bo$b2o!\n"},
    {.name = "Loaf", .kind = LibraryKind::StillLife,
     .history = "A common seven-cell still life; the R-pentomino leaves one.",
     .rle = "x = 4, y = 4, rule = B3/S23\n"
            "b2o$o2bo$bobo$2bo!\n"},
    {.name = "Boat", .kind = LibraryKind::StillLife,
     .history = "The only still life of five cells.",
     .rle = "x = 3, y = 3, rule = B3/S23\n"
            "2o$obo$bo!\n"},
    {.name = "Ship", .kind = LibraryKind::StillLife,
     .history = "A boat with one more cell: six cells.",
     .rle = "x = 3, y = 3, rule = B3/S23\n"
            "2o$obo$b2o!\n"},
    {.name = "Tub", .kind = LibraryKind::StillLife,
     .history = "Four cells around an empty middle; one cell more makes a boat.",
     .rle = "x = 3, y = 3, rule = B3/S23\n"
            "bo$obo$bo!\n"},
    {.name = "Pond", .kind = LibraryKind::StillLife,
     .history = "A ring of eight cells, common in random starts.",
     .rle = "x = 4, y = 4, rule = B3/S23\n"
            "b2o$o2bo$o2bo$b2o!\n"},
    {.name = "Long boat", .kind = LibraryKind::StillLife,
     .history = "A boat stretched along its diagonal.",
     .rle = "x = 4, y = 4, rule = B3/S23\n"
            "2o$obo$bobo$2bo!\n"},
    {.name = "Barge", .kind = LibraryKind::StillLife,
     .history = "A tub stretched along its diagonal.",
     .rle = "x = 4, y = 4, rule = B3/S23\n"
            "bo$obo$bobo$2bo!\n"},
    {.name = "Long barge", .kind = LibraryKind::StillLife,
     .history = "A barge stretched once more; still lifes can be stretched without end.",
     .rle = "x = 5, y = 5, rule = B3/S23\n"
            "bo$obo$bobo$2bobo$3bo!\n"},
    {.name = "Long ship", .kind = LibraryKind::StillLife,
     .history = "A ship stretched along its diagonal.",
     .rle = "x = 4, y = 4, rule = B3/S23\n"
            "2o$obo$bobo$2b2o!\n"},
    {.name = "Eater 1", .kind = LibraryKind::StillLife,
     .history = "Also called the fishhook: it eats a glider that hits it and mends itself. Found by Bill "
                "Gosper's group in 1971; the most used eater.",
     .rle = "x = 4, y = 4, rule = B3/S23\n"
            "2o$obo$2bo$2b2o!\n"},
    {.name = "Snake", .kind = LibraryKind::StillLife,
     .history = "Six cells in a zigzag.",
     .rle = "x = 4, y = 2, rule = B3/S23\n"
            "2obo$ob2o!\n"},
    {.name = "Aircraft carrier", .kind = LibraryKind::StillLife,
     .history = "Two hooks joined back to back: six cells.",
     .rle = "x = 4, y = 3, rule = B3/S23\n"
            "2o$o2bo$2b2o!\n"},
    {.name = "Mango", .kind = LibraryKind::StillLife,
     .history = "A beehive leaning along its diagonal: eight cells.",
     .rle = "x = 5, y = 4, rule = B3/S23\n"
            "b2o$o2bo$bo2bo$2b2o!\n"},
    {.name = "Hat", .kind = LibraryKind::StillLife,
     .history = "Nine cells, shaped like a hat.",
     .rle = "x = 5, y = 4, rule = B3/S23\n"
            "2bo$bobo$bobo$2ob2o!\n"},
    {.name = "Integral sign", .kind = LibraryKind::StillLife,
     .history = "Nine cells, shaped like the sign of an integral.",
     .rle = "x = 5, y = 5, rule = B3/S23\n"
            "3b2o$2bobo$2bo$obo$2o!\n"},
    {.name = "Shillelagh", .kind = LibraryKind::StillLife,
     .history = "Eight cells, shaped like a club.",
     .rle = "x = 5, y = 3, rule = B3/S23\n"
            "2o$o2b2o$b2obo!\n"},
    {.name = "Canoe", .kind = LibraryKind::StillLife,
     .history = "Eight cells: two hooks at the ends of a diagonal.",
     .rle = "x = 5, y = 5, rule = B3/S23\n"
            "3b2o$4bo$3bo$obo$2o!\n"},
    {.name = "Ship-tie", .kind = LibraryKind::StillLife,
     .history = "Two ships tied corner to corner.",
     .rle = "x = 6, y = 6, rule = B3/S23\n"
            "2o$obo$b2o$3b2o$3bobo$4b2o!\n"},
    {.name = "Boat-tie", .kind = LibraryKind::StillLife,
     .history = "Two boats tied corner to corner.",
     .rle = "x = 6, y = 6, rule = B3/S23\n"
            "bo$obo$b2o$3b2o$3bobo$4bo!\n"},
    {.name = "Honeycomb", .kind = LibraryKind::StillLife,
     .history = "Twelve cells around a block-shaped hole.",
     .rle = "x = 6, y = 5, rule = B3/S23\n"
            "2b2o$bo2bo$ob2obo$bo2bo$2b2o!\n"},
    {.name = "Half-bakery", .kind = LibraryKind::StillLife,
     .history = "Two loaves joined along a diagonal: fourteen cells, and the commonest still life of that "
                "size left by random starts.",
     .rle = "x = 7, y = 7, rule = B3/S23\n"
            "4b2o$3bo2bo$3bobo$b2obo$o2bo$obo$bo!\n"},
    {.name = "Paperclip", .kind = LibraryKind::StillLife,
     .history = "Fourteen cells, shaped like a paperclip.",
     .rle = "x = 5, y = 6, rule = B3/S23\n"
            "2b2o$bo2bo$bob2o$2obo$o2bo$b2o!\n"},
    {.name = "Big S", .kind = LibraryKind::StillLife,
     .history = "Fourteen cells in the shape of an S.",
     .rle = "x = 7, y = 6, rule = B3/S23\n"
            "4b2o$3bo2bo$3bob2o$2obo$o2bo$b2o!\n"},
    {.name = "Moose antlers", .kind = LibraryKind::StillLife,
     .history = "Fourteen cells, shaped like a moose's antlers.",
     .rle = "x = 9, y = 5, rule = B3/S23\n"
            "2o5b2o$o7bo$b3ob3o$3bobo$4bo!\n"},
    {.name = "Table on table", .kind = LibraryKind::StillLife,
     .history = "Two tables back to back: neither stands alone.",
     .rle = "x = 4, y = 5, rule = B3/S23\n"
            "o2bo$4o2$4o$o2bo!\n"},
    {.name = "Honey farm", .kind = LibraryKind::StillLife,
     .history = "Four beehives around an empty middle: what a row of seven cells becomes after 14 "
                "generations.",
     .rle = "x = 13, y = 13, rule = B3/S23\n"
            "6bo$5bobo$5bobo$6bo2$b2o7b2o$o2bo5bo2bo$b2o7b2o2$6bo$5bobo$5bobo$\n"
            "6bo!\n"},
    {.name = "Dead spark coil", .kind = LibraryKind::StillLife,
     .history = "Eighteen cells: the spark coil's two hooks, with a middle that never changes in place of "
                "its blinking one.",
     .rle = "x = 7, y = 5, rule = B3/S23\n"
            "2o3b2o$obobobo$2bobo$obobobo$2o3b2o!\n"},
    {.name = "Blinker", .kind = LibraryKind::Oscillator, .period = 2,
     .history = "The smallest and most common oscillator: a row of three cells.",
     .rle = "x = 3, y = 1, rule = B3/S23\n"
            "3o!\n"},
    {.name = "Toad", .kind = LibraryKind::Oscillator, .period = 2,
     .history = "The second most common oscillator; found by Simon Norton in 1970.",
     .rle = "x = 4, y = 2, rule = B3/S23\n"
            "b3o$3o!\n"},
    {.name = "Beacon", .kind = LibraryKind::Oscillator, .period = 2,
     .history = "Two blocks touching at a corner, the touching cells blinking.",
     .rle = "x = 4, y = 4, rule = B3/S23\n"
            "2o$2o$2b2o$2b2o!\n"},
    {.name = "Clock", .kind = LibraryKind::Oscillator, .period = 2,
     .history = "Found by Simon Norton in 1970.",
     .rle = "x = 4, y = 4, rule = B3/S23\n"
            "2bo$obo$bobo$bo!\n"},
    {.name = "Pulsar", .kind = LibraryKind::Oscillator, .period = 3, .tourTail = 40,
     .history = "The most common oscillator of period 3; found by John Conway in 1970.",
     .rle = "x = 13, y = 13, rule = B3/S23\n"
            "2b3o3b3o2$o4bobo4bo$o4bobo4bo$o4bobo4bo$2b3o3b3o2$2b3o3b3o$o4bobo\n"
            "4bo$o4bobo4bo$o4bobo4bo2$2b3o3b3o!\n"},
    {.name = "Pentadecathlon", .kind = LibraryKind::Oscillator, .period = 15, .tourTail = 60,
     .history = "Period 15: the evolution of a row of ten cells. Found by John Conway in 1970.",
     .rle = "x = 10, y = 3, rule = B3/S23\n"
            "2bo4bo$2ob4ob2o$2bo4bo!\n"},
    {.name = "Figure eight", .kind = LibraryKind::Oscillator, .period = 8, .tourTail = 40,
     .history = "Two blocks of nine cells that pass cells between them; found by Simon Norton in 1970.",
     .rle = "x = 6, y = 6, rule = B3/S23\n"
            "3o$3o$3o$3b3o$3b3o$3b3o!\n"},
    {.name = "Octagon 2", .kind = LibraryKind::Oscillator, .period = 5, .tourTail = 40,
     .history = "An octagon that turns itself inside out every five generations; found in 1971.",
     .rle = "x = 8, y = 8, rule = B3/S23\n"
            "3b2o$2bo2bo$bo4bo$o6bo$o6bo$bo4bo$2bo2bo$3b2o!\n"},
    {.name = "Tumbler", .kind = LibraryKind::Oscillator, .period = 14, .tourTail = 60,
     .history = "A pair of hooks that flips over every seven generations; known since 1970.",
     .rle = "x = 9, y = 5, rule = B3/S23\n"
            "bo5bo$obo3bobo$o2bobo2bo$2bo3bo$2b2ob2o!\n"},
    {.name = "Kok's galaxy", .kind = LibraryKind::Oscillator, .period = 8, .tourTail = 60,
     .history = "Four arms that turn around a middle; found by Jan Kok in 1971.",
     .rle = "x = 9, y = 9, rule = B3/S23\n"
            "6ob2o$6ob2o$7b2o$2o5b2o$2o5b2o$2o5b2o$2o$2ob6o$2ob6o!\n"},
    {.name = "Bipole", .kind = LibraryKind::Oscillator, .period = 2,
     .history = "Two poles that blink together: period 2.",
     .rle = "x = 5, y = 5, rule = B3/S23\n"
            "2o$obo2$2bobo$3b2o!\n"},
    {.name = "Spark coil", .kind = LibraryKind::Oscillator, .period = 2,
     .history = "Two hooks joined by a blinking middle.",
     .rle = "x = 8, y = 5, rule = B3/S23\n"
            "2o4b2o$obo2bobo$2bo2bo$obo2bobo$2o4b2o!\n"},
    {.name = "Caterer", .kind = LibraryKind::Oscillator, .period = 3,
     .history = "Period 3; found by Dean Hickerson in 1989.",
     .rle = "x = 8, y = 6, rule = B3/S23\n"
            "2bo$o3b4o$o3bo$o$3bo$b2o!\n"},
    {.name = "Cross", .kind = LibraryKind::Oscillator, .period = 3, .tourTail = 40,
     .history = "Period 3; found by Robert Wainwright in 1989.",
     .rle = "x = 8, y = 8, rule = B3/S23\n"
            "2b4o$2bo2bo$3o2b3o$o6bo$o6bo$3o2b3o$2bo2bo$2b4o!\n"},
    {.name = "Mold", .kind = LibraryKind::Oscillator, .period = 4,
     .history = "Period 4; found by Achim Flammenkamp in 1988.",
     .rle = "x = 6, y = 6, rule = B3/S23\n"
            "3b2o$2bo2bo$o2bobo$4bo$ob2o$bo!\n"},
    {.name = "Jam", .kind = LibraryKind::Oscillator, .period = 3,
     .history = "Period 3.",
     .rle = "x = 6, y = 7, rule = B3/S23\n"
            "3b2o$2bo2bo$o2bobo$o3bo$o$3bo$b2o!\n"},
    {.name = "Queen bee shuttle", .kind = LibraryKind::Oscillator, .period = 30, .tourTail = 80,
     .history = "A queen bee moving between two blocks; found by Bill Gosper in 1970. Two of them make "
                "his glider gun.",
     .rle = "x = 22, y = 7, rule = B3/S23\n"
            "9bo$7bobo$6bobo$2o3bo2bo11b2o$2o4bobo11b2o$7bobo$9bo!\n"},
    {.name = "Unix", .kind = LibraryKind::Oscillator, .period = 6,
     .history = "Period 6: a blinker-like part between two blocks; found by David Buckingham in 1976.",
     .rle = "x = 8, y = 8, rule = B3/S23\n"
            "b2o$b2o2$bo$obo$o2bo2b2o$4bob2o$2b2o!\n"},
    {.name = "Test tube baby", .kind = LibraryKind::Oscillator, .period = 2,
     .history = "Period 2.",
     .rle = "x = 8, y = 5, rule = B3/S23\n"
            "2o4b2o$obo2bobo$2bo2bo$2bo2bo$3b2o!\n"},
    {.name = "Fumarole", .kind = LibraryKind::Oscillator, .period = 5, .tourTail = 40,
     .history = "Period 5: smoke rising from a vent; found by Dean Hickerson in 1989.",
     .rle = "x = 8, y = 7, rule = B3/S23\n"
            "3b2o$bo4bo$bo4bo$bo4bo$2bo2bo$obo2bobo$2o4b2o!\n"},
    {.name = "Pinwheel", .kind = LibraryKind::Oscillator, .period = 4, .tourTail = 40,
     .history = "A clock turning inside a ring of four blocks; found by Simon Norton in 1970.",
     .rle = "x = 12, y = 12, rule = B3/S23\n"
            "6b2o$6b2o2$4b4o$2obo4bo$2obo2bobo$3bo3b2ob2o$3bobo2bob2o$4b4o2$4b\n"
            "2o$4b2o!\n"},
    {.name = "Traffic light", .kind = LibraryKind::Oscillator, .period = 2, .tourTail = 20,
     .history = "Four blinkers around an empty middle: what the T-tetromino becomes after nine "
                "generations.",
     .rle = "x = 7, y = 7, rule = B3/S23\n"
            "2b3o2$o5bo$o5bo$o5bo2$2b3o!\n"},
    {.name = "Gosper glider gun with eater", .kind = LibraryKind::Oscillator, .period = 30, .tourTail = 60,
     .history = "Each glider the gun makes flies into an eater 1, which eats it and mends itself: the "
                "whole repeats every 30 generations.",
     .rle = "x = 36, y = 22, rule = B3/S23\n"
            "25bo$25bobo$8b2o18b2o4b2o$6bo3bo17b2o4b2o$2o3bo5bo16b2o$2o2b2obo3b\n"
            "o8bo4bobo$5bo5bo9bo3bo$6bo3bo5bo2b3o$8b2o5$28bo$26bobo$27b2o3$32b\n"
            "2o$32bobo$34bo$34b2o!\n"},
    {.name = "Hexagonal ring", .kind = LibraryKind::Oscillator, .period = 3, .tourTail = 40,
     .history = "The six cells around an empty one on the hexagonal grid of B2/S34H, which counts six "
                "neighbours: they blink in and out with period 3.",
     .rle = "x = 3, y = 3, rule = B2/S34H\n"
            "2o$obo$b2o!\n"},
    {.name = "Glider", .kind = LibraryKind::Spaceship, .period = 4, .dx = 1, .dy = 1, .tourTail = 100,
     .history = "The smallest and most common spaceship, moving a cell diagonally every four generations; "
                "found by Richard Guy in 1970 while following the R-pentomino.",
     .rle = "x = 3, y = 3, rule = B3/S23\n"
            "bo$2bo$3o!\n"},
    {.name = "Lightweight spaceship", .kind = LibraryKind::Spaceship, .period = 4, .dx = -2, .tourTail = 100,
     .history = "LWSS: the smallest orthogonal spaceship, c/2; found by John Conway in 1970.",
     .rle = "x = 5, y = 4, rule = B3/S23\n"
            "bo2bo$o$o3bo$4o!\n"},
    {.name = "Middleweight spaceship", .kind = LibraryKind::Spaceship, .period = 4, .dx = -2, .tourTail = 100,
     .history = "MWSS: the LWSS one cell longer, c/2; found by John Conway in 1970.",
     .rle = "x = 6, y = 5, rule = B3/S23\n"
            "3bo$bo3bo$o$o4bo$5o!\n"},
    {.name = "Heavyweight spaceship", .kind = LibraryKind::Spaceship, .period = 4, .dx = -2, .tourTail = 100,
     .history = "HWSS: the longest of the three, c/2; found by John Conway in 1970.",
     .rle = "x = 7, y = 5, rule = B3/S23\n"
            "3b2o$bo4bo$o$o5bo$6o!\n"},
    {.name = "Copperhead", .kind = LibraryKind::Spaceship, .period = 10, .dy = -1, .tourTail = 100,
     .history = "The first known c/10 orthogonal spaceship, and a small one: 28 cells. Found by 'zdr' in "
                "2016.",
     .rle = "x = 8, y = 12, rule = B3/S23\n"
            "b2o2b2o$3b2o$3b2o$obo2bobo$o6bo2$o6bo$b2o2b2o$2b4o2$3b2o$3b2o!\n"},
    {.name = "Loafer", .kind = LibraryKind::Spaceship, .period = 7, .dx = -1, .tourTail = 100,
     .history = "A slow c/7 orthogonal spaceship; found by Josh Ball in 2013.",
     .rle = "x = 9, y = 9, rule = B3/S23\n"
            "b2o2bob2o$o2bo2b2o$bobo$2bo$8bo$6b3o$5bo$6bo$7b2o!\n"},
    {.name = "Weekender", .kind = LibraryKind::Spaceship, .period = 7, .dy = -2, .tourTail = 100,
     .history = "The first spaceship of speed 2c/7; found by David Eppstein in 2000.",
     .rle = "x = 16, y = 11, rule = B3/S23\n"
            "bo12bo$bo12bo$obo10bobo$bo12bo$bo12bo$2bo3b4o3bo$6b4o$2b4o4b4o2$4b\n"
            "o6bo$5b2o2b2o!\n"},
    {.name = "Canada goose", .kind = LibraryKind::Spaceship, .period = 4, .dx = -1, .dy = -1, .tourTail = 100,
     .history = "A diagonal spaceship of speed c/4, like the glider but far larger; found by Jason "
                "Summers in 1999.",
     .rle = "x = 13, y = 12, rule = B3/S23\n"
            "3o$o9b2o$bo6b3obo$3b2o2b2o$4bo$8bo$4b2o3bo$3bobob2o$3bobo2bob2o$2b\n"
            "o4b2o$2b2o$2b2o!\n"},
    {.name = "Brian's Brain spaceship", .kind = LibraryKind::Spaceship, .period = 1, .dx = -1, .settles = 2, .tourTail = 0,
     .history = "Brian's Brain (/2/3), Brian Silverman's rule: a cell is born with two live neighbours "
                "and dies after one generation through a dying state. These three cells become a ship "
                "flying at c.",
     .rle = "x = 3, y = 2, rule = /2/3\n"
            "obo$o!\n"},
    {.name = "Star Wars spaceship", .kind = LibraryKind::Spaceship, .period = 1, .dx = -1, .settles = 3, .tourTail = 0,
     .history = "Star Wars (345/2/4), a Generations rule whose cells die through two dying states; it is "
                "full of ships like this one, flying at c.",
     .rle = "x = 3, y = 2, rule = 345/2/4\n"
            "obo$o!\n"},
    {.name = "T-tetromino in tlife", .kind = LibraryKind::Spaceship, .period = 5, .dy = 1, .tourTail = 60,
     .history = "In tlife (B3/S2-i34q), an isotropic rule close to Life, the four cells of a T are a "
                "spaceship of speed c/5.",
     .rle = "x = 3, y = 2, rule = B3/S2-i34q\n"
            "3o$bo!\n"},
    {.name = "Gosper glider gun", .kind = LibraryKind::Gun, .period = 30, .makes = "glider", .tourTail = 80,
     .history = "The first gun, found by Bill Gosper in 1970: two queen bee shuttles between blocks, "
                "making a glider every 30 generations. It won John Conway's prize for a pattern that "
                "grows without end.",
     .rle = "x = 36, y = 9, rule = B3/S23\n"
            "24bo$22bobo$12b2o6b2o12b2o$11bo3bo4b2o12b2o$2o8bo5bo3b2o$2o8bo3bob\n"
            "2o4bobo$10bo5bo7bo$11bo3bo$12b2o!\n"},
    {.name = "Simkin glider gun", .kind = LibraryKind::Gun, .period = 120, .makes = "glider", .tourTail = 80,
     .history = "A gun of period 120 with only 36 cells, found by Michael Simkin in 2015: a Herschel runs "
                "a loop between blocks and eaters.",
     .rle = "x = 33, y = 21, rule = B3/S23\n"
            "2o5b2o$2o5b2o2$4b2o$4b2o5$22b2ob2o$21bo5bo$21bo6bo2b2o$21b3o3bo3b\n"
            "2o$26bo4$20b2o$20bo$21b3o$23bo!\n"},
    {.name = "R-pentomino", .kind = LibraryKind::Methuselah, .settles = 1103, .cells = 116, .tourTail = 60,
     .history = "Five cells that take 1103 generations to settle into 116 cells, six of them gliders. "
                "Studied by John Conway's group in 1970; the first glider was seen in its evolution.",
     .rle = "x = 3, y = 3, rule = B3/S23\n"
            "b2o$2o$bo!\n"},
    {.name = "Acorn", .kind = LibraryKind::Methuselah, .settles = 5206, .cells = 633, .tourTail = 60,
     .history = "Seven cells that run 5206 generations before settling into 633 cells, thirteen gliders "
                "among them. Found by Charles Corderman.",
     .rle = "x = 7, y = 3, rule = B3/S23\n"
            "bo$3bo$2o2b3o!\n"},
    {.name = "Diehard", .kind = LibraryKind::Methuselah, .settles = 130, .cells = 0, .tourTail = 60,
     .history = "Seven cells that vanish completely after 130 generations.",
     .rle = "x = 8, y = 3, rule = B3/S23\n"
            "6bo$2o$bo3b3o!\n"},
    {.name = "B-heptomino", .kind = LibraryKind::Methuselah, .settles = 148, .cells = 28, .tourTail = 60,
     .history = "Seven cells, a part of many guns and ships; alone it settles after 148 generations.",
     .rle = "x = 4, y = 3, rule = B3/S23\n"
            "ob2o$3o$bo!\n"},
    {.name = "Pi-heptomino", .kind = LibraryKind::Methuselah, .settles = 173, .cells = 55, .tourTail = 60,
     .history = "Seven cells shaped like the letter pi; it settles after 173 generations.",
     .rle = "x = 3, y = 3, rule = B3/S23\n"
            "3o$obo$obo!\n"},
    {.name = "Herschel", .kind = LibraryKind::Methuselah, .settles = 128, .cells = 24, .tourTail = 60,
     .history = "Seven cells named after the astronomer William Herschel; in 1990s circuitry it is the "
                "signal that conduits carry.",
     .rle = "x = 3, y = 4, rule = B3/S23\n"
            "o$3o$obo$2bo!\n"},
    {.name = "Rabbits", .kind = LibraryKind::Methuselah, .settles = 17331, .cells = 1744, .tourTail = 60,
     .history = "Nine cells that run 17331 generations; found by Andrew Trevorrow in 1986.",
     .rle = "x = 7, y = 3, rule = B3/S23\n"
            "o3b3o$3o2bo$bo!\n"},
    {.name = "Thunderbird", .kind = LibraryKind::Methuselah, .settles = 243, .cells = 46, .tourTail = 60,
     .history = "Six cells that settle after 243 generations.",
     .rle = "x = 3, y = 5, rule = B3/S23\n"
            "3o2$bo$bo$bo!\n"},
    {.name = "Century", .kind = LibraryKind::Methuselah, .settles = 103, .cells = 15, .tourTail = 60,
     .history = "Six cells named for settling after about a century of generations.",
     .rle = "x = 4, y = 3, rule = B3/S23\n"
            "2b2o$3o$bo!\n"},
    {.name = "T-tetromino", .kind = LibraryKind::Methuselah, .settles = 9, .cells = 12,
     .history = "Four cells that become a traffic light of four blinkers after nine generations.",
     .rle = "x = 3, y = 2, rule = B3/S23\n"
            "3o$bo!\n"},
    {.name = "Puffer 1", .kind = LibraryKind::Puffer, .period = 128, .dy = -64, .tourTail = 60,
     .history = "The first puffer, found by Bill Gosper in 1971: it moves at c/2 and leaves blinkers and "
                "a still life behind every 128 generations.",
     .rle = "x = 27, y = 7, rule = B3/S23\n"
            "b3o6bo5bo6b3o$o2bo5b3o3b3o5bo2bo$3bo4b2obo3bob2o4bo$3bo19bo$3bo2bo\n"
            "13bo2bo$3bo2b2o11b2o2bo$2bo3b2o11b2o3bo!\n"},
    {.name = "Space rake", .kind = LibraryKind::Rake, .period = 20, .dx = 10, .makes = "glider", .tourTail = 80,
     .history = "A rake of the early 1970s: spaceships escort a puffing engine at c/2, and every 20 "
                "generations it sends a glider back the way it came.",
     .rle = "x = 22, y = 19, rule = B3/S23\n"
            "11b2o5b4o$9b2ob2o3bo3bo$9b4o8bo$10b2o5bo2bo2$8bo$7b2o8b2o$6bo9bo2b\n"
            "o$7b5o4bo2bo$8b4o3b2ob2o$11bo4b2o4$18b4o$o2bo13bo3bo$4bo16bo$o3bo\n"
            "12bo2bo$b4o!\n"},
    {.name = "Max", .kind = LibraryKind::Spacefiller, .tourTail = 40,
     .history = "The smallest known spacefiller when Tim Coe found it in 1995: 187 cells that grow into a "
                "diamond filling the plane with stripes.",
     .rle = "x = 27, y = 27, rule = B3/S23\n"
            "18bo$17b3o$12b3o4b2o$11bo2b3o2bob2o$10bo3bobo2bobo$10bo4bobobobob\n"
            "2o$12bo4bobo3b2o$4o5bobo4bo3bob3o$o3b2obob3ob2o9b2o$o5b2o5bo$bo2b\n"
            "2obo2bo2bob2o$7bobobobobobo5b4o$bo2b2obo2bo2bo2b2obob2o3bo$o5b2o3b\n"
            "obobo3b2o5bo$o3b2obob2o2bo2bo2bob2o2bo$4o5bobobobobobo$10b2obo2bo\n"
            "2bob2o2bo$13bo5b2o5bo$b2o9b2ob3obob2o3bo$2b3obo3bo4bobo5b4o$2b2o3b\n"
            "obo4bo$2b2obobobobo4bo$5bobo2bobo3bo$4b2obo2b3o2bo$6b2o4b3o$7b3o$\n"
            "8bo!\n"},
    {.name = "Replicator", .kind = LibraryKind::Replicator, .period = 12, .dx = 2, .dy = 2, .tourTail = 60,
     .history = "HighLife's replicator, found by Nathan Thompson in 1994: every 12 generations it becomes "
                "two copies of itself, moved two cells either way along a diagonal.",
     .rle = "x = 5, y = 5, rule = B36/S23\n"
            "2b3o$bo2bo$o3bo$o2bo$3o!\n"},
};

}  // namespace

std::span<const LibraryEntry> PatternLibrary() { return kEntries; }

}  // namespace life
