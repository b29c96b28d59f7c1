// SPDX-License-Identifier: GPL-2.0-or-later
// The 100 questions in bank order, element 0 being question 1. Each entry
// holds line 1, line 2 ("" for a one-line question), the four answers in the
// order they are numbered on screen and the note shown after a right answer
// ("" for none). Nothing in the data marks the right answer: it is answer 1 in
// questions 1-25, 2 in 26-50, 3 in 51-75 and 4 in 76-100 ("// right" below is
// for the reader), so an edit must keep it in that place. The key word is the
// only word in capitals. tests/quiz/question_bank_test.cpp holds the answer
// key and checks the lengths, counts and forms the questions keep.
#include "game/quiz/question_bank.h"

namespace lexibravo {

// LoadQuestionBank copies each element into the bank slot one above its element number, so moving
// an entry to another quarter changes which answer scores. Texts go on screen as written. An empty
// line2 puts line1 alone on row 7; otherwise the two lines use rows 6 and 7, each centred on
// column 41. Answers start at column 6 and notes are centred near column 39, so a length must fit
// the 80-column frame. Non-ASCII characters are written as code page 437 escapes, as in question
// 31.
const std::array<QuestionEntry, kBankSize> kQuestionEntries = {{
    // ===== Questions 1-25: the right answer is answer 1 =====

    // 1 ACRIMONIOUS
    {.line1 = "After all those years of ACRIMONIOUS disputes over the family business, the",
     .line2 = "two brothers no longer spoke to each other.",
     .answers = {"Angry and bitter",  // right
                 "Polite but distant",
                 "Long and costly",
                 "Petty and trivial"},
     .note = "Comparable words are RANCOROUS and VITRIOLIC."},

    // 2 Debilitate
    {.line1 = "Months of fever served only to __________ the already frail patient.",
     .line2 = "",
     .answers = {"Debilitate",  // right
                 "Delineate",
                 "Deliberate",
                 "Designate"},
     .note = "A similar word is WEAKEN."},

    // 3 INCANDESCENT
    {.line1 = "The blacksmith drew an INCANDESCENT bar of iron from the forge.",
     .line2 = "",
     .answers = {"Glowing with intense heat",  // right
                 "Twisted and bent",
                 "Coated with rust",
                 "Freshly polished"},
     .note = ""},

    // 4 MONOLITHIC
    {.line1 = "Over the decades the firm had grown into a MONOLITHIC organization",
     .line2 = "that was slow to respond to its customers.",
     .answers = {"Massive, uniform and rigid",  // right
                 "Run by a single founder",
                 "Spread across many countries",
                 "Heavily in debt"},
     .note = ""},

    // 5 Exacerbate
    {.line1 = "Scratching the rash will only __________ the itching.",
     .line2 = "",
     .answers = {"Exacerbate",  // right
                 "Exonerate",
                 "Excavate",
                 "Extradite"},
     .note = "A similar word is AGGRAVATE."},

    // 6 Faux pas
    {.line1 = "Which French term means an embarrassing social blunder?",
     .line2 = "",
     .answers = {"Faux pas",  // right
                 "Tour de force",
                 "Fait accompli",
                 "Bon vivant"},
     .note = "A similar word is GAFFE."},

    // 7 MALADROIT
    {.line1 = "His MALADROIT attempt to repair the leaking tap",
     .line2 = "ended with water all over the kitchen floor.",
     .answers = {"Clumsy and unskillful",  // right
                 "Secret and sneaky",
                 "Costly and showy",
                 "Half-hearted"},
     .note = "Comparable words are INEPT and BUNGLING."},

    // 8 VICARIOUS
    {.line1 = "Stuck at home with a broken leg, she took VICARIOUS pleasure",
     .line2 = "in her sister's letters from abroad.",
     .answers = {"Felt through another person's experience",  // right
                 "Sudden and intense",
                 "Secret and guilty",
                 "Short-lived and shallow"},
     .note = ""},

    // 9 CASTIGATED
    {.line1 = "The coach CASTIGATED his players for their lack of effort.",
     .line2 = "",
     .answers = {"Criticized severely",  // right
                 "Benched for a game",
                 "Questioned closely",
                 "Encouraged gently"},
     .note = "Comparable words are REBUKED and CHASTISED."},

    // 10 REGIMEN
    {.line1 = "After the operation her doctor put her on a strict REGIMEN",
     .line2 = "of diet, medicine and daily exercise.",
     .answers = {"A prescribed course or routine",  // right
                 "A test of fitness",
                 "A period of rest",
                 "A written warning"},
     .note = ""},

    // 11 DECORUM
    {.line1 = "Guests at the state dinner were expected to behave with DECORUM.",
     .line2 = "",
     .answers = {"Proper and dignified conduct",  // right
                 "Lively enthusiasm",
                 "Quiet caution",
                 "Generous warmth"},
     .note = "A similar word is PROPRIETY."},

    // 12 MALAPROPISMS
    {.line1 = "The mayor was famous for his MALAPROPISMS, once promising to",
     .line2 = "'illiterate' crime when he meant 'obliterate' it.",
     .answers = {"Comical misuses of similar-sounding words",  // right
                 "Rude or offensive remarks",
                 "Long, rambling stories",
                 "Promises he could not keep"},
     .note = "Named after Mrs. Malaprop, a character in an 18th-century play."},

    // 13 FILCHING
    {.line1 = "The boy was caught FILCHING apples from the neighbor's orchard.",
     .line2 = "",
     .answers = {"Stealing",  // right
                 "Sorting",
                 "Throwing",
                 "Tasting"},
     .note = "A similar word is PILFERING."},

    // 14 PUMMELED
    {.line1 = "The boxer PUMMELED his opponent against the ropes",
     .line2 = "until the referee stepped in and stopped the fight.",
     .answers = {"Struck repeatedly with the fists",  // right
                 "Taunted loudly",
                 "Pinned down",
                 "Circled warily"},
     .note = "A similar word is POUNDED."},

    // 15 IRREFRAGABLE
    {.line1 = "The lawyer presented IRREFRAGABLE proof of her client's innocence.",
     .line2 = "",
     .answers = {"Impossible to refute",  // right
                 "Easily broken",
                 "Partly hidden",
                 "Illegally obtained"},
     .note = "Comparable words are INDISPUTABLE and UNDENIABLE."},

    // 16 EULOGY
    {.line1 = "At the funeral, her brother delivered a moving EULOGY",
     .line2 = "that brought many of the mourners to tears.",
     .answers = {"A speech praising someone who has died",  // right
                 "A prayer for the sick",
                 "A song of farewell",
                 "A reading of the will"},
     .note = ""},

    // 17 BELLICOSITY
    {.line1 = "The general's BELLICOSITY alarmed the diplomats",
     .line2 = "who were working so hard to keep the peace.",
     .answers = {"Eagerness to fight",  // right
                 "Great bodily size",
                 "Love of fine food",
                 "Loud, booming voice"},
     .note = "A similar word is BELLIGERENCE."},

    // 18 GAFFES
    {.line1 = "The new ambassador's GAFFES at official dinners",
     .line2 = "soon became an embarrassment to his government.",
     .answers = {"Social blunders",  // right
                 "Secret meetings",
                 "Lavish parties",
                 "Sharp replies"},
     .note = ""},

    // 19 HYPERBOLE
    {.line1 = "Saying that he had told her a million times was pure HYPERBOLE.",
     .line2 = "",
     .answers = {"Deliberate exaggeration",  // right
                 "A polite lie",
                 "A repeated complaint",
                 "A mathematical curve"},
     .note = "A similar word is OVERSTATEMENT."},

    // 20 INGENUOUS
    {.line1 = "The INGENUOUS young traveler believed every story",
     .line2 = "the street vendors told him.",
     .answers = {"Innocent and trusting",  // right
                 "Clever and inventive",
                 "Stubborn and proud",
                 "Shy and quiet"},
     .note = "Not to be confused with INGENIOUS, meaning clever and inventive."},

    // 21 PALADIN
    {.line1 = "In its modern sense, a PALADIN is...",
     .line2 = "",
     .answers = {"A heroic champion of a cause",  // right
                 "A skilled painter",
                 "A traveling preacher",
                 "A kind of sailing ship"},
     .note = ""},

    // 22 LOGOMACHY
    {.line1 = "The committee's meeting turned into a LOGOMACHY",
     .line2 = "over the exact wording of the motion.",
     .answers = {"A dispute about words",  // right
                 "A study of logic",
                 "A vote by show of hands",
                 "A fear of public speaking"},
     .note = "From the Greek for a battle of words, one LEXIBRAVO helps you win!"},

    // 23 QUERULOUSNESS
    {.line1 = "The patient's QUERULOUSNESS wore out even the kindest nurses.",
     .line2 = "",
     .answers = {"A tendency to complain",  // right
                 "Endless curiosity",
                 "Refusal to eat",
                 "Restlessness at night"},
     .note = "Comparable words are PEEVISHNESS and FRETFULNESS."},

    // 24 PARAMETERS
    {.line1 = "Before work began, the committee set clear PARAMETERS",
     .line2 = "for the cost and timing of the new project.",
     .answers = {"Limits that define its scope",  // right
                 "Rewards for success",
                 "Lists of members",
                 "Sources of funding"},
     .note = ""},

    // 25 GECKO
    {.line1 = "Late at night a GECKO darted across the ceiling and snapped up a moth.",
     .line2 = "",
     .answers = {"A small lizard",  // right
                 "A large beetle",
                 "A small bat",
                 "A tree frog"},
     .note = ""},

    // ===== Questions 26-50: the right answer is answer 2 =====

    // 26 BELEAGUERED
    {.line1 = "The BELEAGUERED mayor faced angry questions from the press,",
     .line2 = "the council and the voters all in the same week.",
     .answers = {"Highly respected",
                 "Beset with difficulties",  // right
                 "Newly elected",
                 "Wealthy and powerful"},
     .note = "Comparable words are BESIEGED and HARASSED."},

    // 27 LUDICROUS
    {.line1 = "Which word describes something as LUDICROUS?",
     .line2 = "",
     .answers = {"Facetious",
                 "Farcical",  // right
                 "Fecund",
                 "Fastidious"},
     .note = ""},

    // 28 JUXTAPOSED
    {.line1 = "The exhibition JUXTAPOSED old photographs of the harbor",
     .line2 = "with new pictures taken from the same spots.",
     .answers = {"Replaced entirely",
                 "Placed side by side for contrast",  // right
                 "Copied exactly",
                 "Kept well apart"},
     .note = ""},

    // 29 NEBULOUS
    {.line1 = "Years after he left school, his plans for the future remained NEBULOUS.",
     .line2 = "",
     .answers = {"Grand and ambitious",
                 "Vague and ill-defined",  // right
                 "Closely guarded",
                 "Fully settled"},
     .note = "Comparable words are HAZY and INDISTINCT."},

    // 30 PARADIGM
    {.line1 = "The theory of relativity brought about a new PARADIGM",
     .line2 = "in the way scientists think about space and time.",
     .answers = {"A puzzling contradiction",
                 "A model or framework of ideas",  // right
                 "A unit of measurement",
                 "A group of experts"},
     .note = ""},

    // 31 RAISON D'ETRE  (the note's \x88 is e circumflex, code page 437)
    {.line1 = "After she retired, caring for her garden became her RAISON D'ETRE.",
     .line2 = "",
     .answers = {"Source of income",
                 "Reason for being",  // right
                 "Daily chore",
                 "Cause of worry"},
     .note = "In French the phrase is written raison d'\x88" "tre."},

    // 32 NEPOTISM
    {.line1 = "When the owner made his nephew manager, the staff",
     .line2 = "complained bitterly of NEPOTISM.",
     .answers = {"Bribery of officials",
                 "Favoritism shown to relatives",  // right
                 "Fraud in accounting",
                 "Unfair dismissal"},
     .note = ""},

    // 33 SERENDIPITY
    {.line1 = "By pure SERENDIPITY, she met her future business partner",
     .line2 = "while waiting for a delayed train.",
     .answers = {"Careful planning",
                 "Finding good things by happy chance",  // right
                 "Bad luck",
                 "Calm patience"},
     .note = ""},

    // 34 EGREGIOUS
    {.line1 = "The referee's EGREGIOUS error cost the team the championship.",
     .line2 = "",
     .answers = {"Slight and forgivable",
                 "Outstandingly bad",  // right
                 "Intentional",
                 "Unnoticed"},
     .note = "Comparable words are FLAGRANT and GLARING."},

    // 35 QUID PRO QUO
    {.line1 = "Foreign word, match the definition:",
     .line2 = "QUID PRO QUO",
     .answers = {"A gift given freely",
                 "A favor given in return for something",  // right
                 "A legal dispute",
                 "A promise of secrecy"},
     .note = "Latin, meaning something for something."},

    // 36 ABERRANT
    {.line1 = "Scientists could not explain the ABERRANT behavior",
     .line2 = "of the whales that swam into the shallow bay.",
     .answers = {"Usual and expected",
                 "Departing from the normal",  // right
                 "Fierce and aggressive",
                 "Shy and retiring"},
     .note = "A similar word is ABNORMAL."},

    // 37 RACONTEUR
    {.line1 = "At dinner parties her uncle was a celebrated RACONTEUR.",
     .line2 = "",
     .answers = {"An expert on wines",
                 "A skilled teller of stories",  // right
                 "A fine cook",
                 "A critic of restaurants"},
     .note = ""},

    // 38 CALLOUS
    {.line1 = "The official's CALLOUS remarks about the flood victims",
     .line2 = "shocked the whole country.",
     .answers = {"Foolish and ignorant",
                 "Cruelly insensitive",  // right
                 "Loud and rambling",
                 "Openly angry"},
     .note = "Comparable words are HEARTLESS and UNFEELING."},

    // 39 OROTUND
    {.line1 = "The senator's OROTUND speeches impressed some listeners",
     .line2 = "but said very little.",
     .answers = {"Brief and to the point",
                 "Pompous and grand in style",  // right
                 "Quiet and hesitant",
                 "Angry and threatening"},
     .note = ""},

    // 40 WRITHED
    {.line1 = "The snake WRITHED in the grip of the eagle's talons",
     .line2 = "as the bird carried it away.",
     .answers = {"Lay still",
                 "Twisted and squirmed",  // right
                 "Hissed loudly",
                 "Struck back"},
     .note = ""},

    // 41 GAMUT
    {.line1 = "Her performance ran the GAMUT of emotions from joy to despair.",
     .line2 = "",
     .answers = {"A long ordeal",
                 "The complete range",  // right
                 "A narrow band",
                 "A test of strength"},
     .note = ""},

    // 42 INFINITESIMAL
    {.line1 = "The new medicine proved remarkably effective even when it was given",
     .line2 = "in INFINITESIMAL doses.",
     .answers = {"Without limit",
                 "Extremely small",  // right
                 "Carefully measured",
                 "Regularly repeated"},
     .note = "A similar word is MINUSCULE."},

    // 43 PANACHE
    {.line1 = "She handled the difficult interview with great PANACHE.",
     .line2 = "",
     .answers = {"Nervous haste",
                 "Flamboyant confidence",  // right
                 "Quiet patience",
                 "Careful preparation"},
     .note = "A similar word is FLAIR."},

    // 44 BURGEON
    {.line1 = "Small shops and cafes began to BURGEON along the river",
     .line2 = "once the new footbridge opened.",
     .answers = {"Close down",
                 "Grow rapidly",  // right
                 "Move away",
                 "Raise their prices"},
     .note = "Similar words are FLOURISH and THRIVE."},

    // 45 CARPING
    {.line1 = "I soon grew tired of his constant CARPING about the food.",
     .line2 = "",
     .answers = {"Loud praise",
                 "Petty fault-finding",  // right
                 "Idle boasting",
                 "Nervous joking"},
     .note = ""},

    // 46 RIBALD
    {.line1 = "Late into the night the sailors sang RIBALD songs",
     .line2 = "that made the innkeeper's wife blush.",
     .answers = {"Sad and mournful",
                 "Vulgar and coarsely funny",  // right
                 "Loud and tuneless",
                 "Old and traditional"},
     .note = ""},

    // 47 BESMIRCH
    {.line1 = "The candidate's rivals spread false rumors in an effort to BESMIRCH",
     .line2 = "his good name.",
     .answers = {"Restore",
                 "Stain or sully",  // right
                 "Publicize",
                 "Protect"},
     .note = "Comparable words are TARNISH and DEFAME."},

    // 48 FORTUITOUS
    {.line1 = "Finding her lost ring in the sand was entirely FORTUITOUS.",
     .line2 = "",
     .answers = {"Carefully planned",
                 "Happening by chance",  // right
                 "Very costly",
                 "Done with great effort"},
     .note = "A similar word is ACCIDENTAL."},

    // 49 INANE
    {.line1 = "He kept interrupting the meeting with INANE remarks about the weather.",
     .line2 = "",
     .answers = {"Rude and offensive",
                 "Silly and meaningless",  // right
                 "Clever and witty",
                 "Gloomy and worried"},
     .note = "Comparable words are VACUOUS and FATUOUS."},

    // 50 JOCULAR
    {.line1 = "The JOCULAR host soon put the nervous guests at ease.",
     .line2 = "",
     .answers = {"Stern and formal",
                 "Fond of joking",  // right
                 "Quiet and gentle",
                 "Proud and haughty"},
     .note = "Comparable words are HUMOROUS and WAGGISH."},

    // ===== Questions 51-75: the right answer is answer 3 =====

    // 51 CACOPHONY
    {.line1 = "The busy city street produced a CACOPHONY.",
     .line2 = "",
     .answers = {"A terrible, unnatural smell",
                 "A relentless crowd",
                 "A harsh mixture of sounds",  // right
                 "An area where crowds gather"},
     .note = "A similar word is RACKET."},

    // 52 GARRULOUS
    {.line1 = "On the long flight home I sat next to a GARRULOUS stranger.",
     .line2 = "",
     .answers = {"Grumpy and rude",
                 "Sickly and pale",
                 "Excessively talkative",  // right
                 "Very wealthy"},
     .note = "A similar word is LOQUACIOUS."},

    // 53 MELLIFLUOUS
    {.line1 = "Listeners across the country tuned in to the late-night radio host",
     .line2 = "just to hear his MELLIFLUOUS voice.",
     .answers = {"Harsh and grating",
                 "Loud and booming",
                 "Sweetly smooth and flowing",  // right
                 "Nervous and shaky"},
     .note = "Comparable words are DULCET and HONEYED."},

    // 54 Forbear
    {.line1 = "She could not __________ from laughing at his ridiculous hat.",
     .line2 = "",
     .answers = {"Forfeit",
                 "Forebode",
                 "Forbear",  // right
                 "Foreclose"},
     .note = "Not to be confused with FOREBEAR, meaning an ancestor."},

    // 55 PAUCITY
    {.line1 = "The PAUCITY of evidence against the suspect",
     .line2 = "forced the police to let him go.",
     .answers = {"Great abundance",
                 "Conflicting nature",
                 "Scarcity",  // right
                 "Late discovery"},
     .note = "Comparable words are DEARTH and SHORTAGE."},

    // 56 Non sequitur
    {.line1 = "Which term matches the definition:",
     .line2 = "A conclusion that does not follow from what has been said",
     .answers = {"Status quo",
                 "Bona fide",
                 "Non sequitur",  // right
                 "Ad hoc"},
     .note = ""},

    // 57 VERBOSITY
    {.line1 = "The VERBOSITY of the committee's report",
     .line2 = "made it hard to find the main points.",
     .answers = {"Lack of detail",
                 "Poor grammar",
                 "Use of more words than needed",  // right
                 "Small print"},
     .note = "A similar word is WORDINESS."},

    // 58 AGAPE
    {.line1 = "The children stood AGAPE as the magician made the elephant vanish.",
     .line2 = "",
     .answers = {"Laughing loudly",
                 "Hiding their eyes",
                 "Open-mouthed with wonder",  // right
                 "Shouting in fear"},
     .note = ""},

    // 59 ZUCCHETTO
    {.line1 = "During the service the cardinal wore a scarlet ZUCCHETTO",
     .line2 = "that matched the color of his robes.",
     .answers = {"A silk sash",
                 "A long cloak",
                 "A small skullcap",  // right
                 "A pair of gloves"},
     .note = "From the Italian for a small gourd."},

    // 60 SALUBRIOUS
    {.line1 = "On their doctor's advice the retired couple moved to",
     .line2 = "a more SALUBRIOUS climate by the sea.",
     .answers = {"Salty and windy",
                 "Costly to live in",
                 "Good for the health",  // right
                 "Hot and humid"},
     .note = "Comparable words are HEALTHFUL and WHOLESOME."},

    // 61 FOREBODINGS
    {.line1 = "She had FOREBODINGS about the voyage and refused at the last minute",
     .line2 = "to sail.",
     .answers = {"Happy memories",
                 "Strict orders",
                 "Feelings that something bad will happen",  // right
                 "Doubts about the cost"},
     .note = ""},

    // 62 UXORIOUS
    {.line1 = "Her UXORIOUS husband would do anything to please her.",
     .line2 = "",
     .answers = {"Jealous and suspicious",
                 "Lazy and idle",
                 "Excessively fond of his wife",  // right
                 "Rich and generous"},
     .note = "From the Latin uxor, meaning wife."},

    // 63 ESPOUSE
    {.line1 = "Few politicians were willing to ESPOUSE such an unpopular cause",
     .line2 = "so close to an election.",
     .answers = {"Attack",
                 "Ignore",
                 "Adopt and support",  // right
                 "Explain"},
     .note = ""},

    // 64 LEVIATHAN
    {.line1 = "The oil tanker was a LEVIATHAN among the small fishing boats.",
     .line2 = "",
     .answers = {"A rusty wreck",
                 "A slow mover",
                 "Something enormous",  // right
                 "A foreign visitor"},
     .note = ""},

    // 65 UNMITIGATED
    {.line1 = "The company picnic was an UNMITIGATED disaster",
     .line2 = "from the first raindrop to the last wasp sting.",
     .answers = {"Sudden and unexpected",
                 "Slight and passing",
                 "Complete and absolute",  // right
                 "Partly excusable"},
     .note = ""},

    // 66 INTRANSIGENT
    {.line1 = "Both the union and the management remained INTRANSIGENT,",
     .line2 = "and the strike dragged on for months.",
     .answers = {"Deeply divided",
                 "Constantly on the move",
                 "Unwilling to compromise",  // right
                 "Short of funds"},
     .note = "Comparable words are UNCOMPROMISING and OBSTINATE."},

    // 67 PALINDROMES
    {.line1 = "In which pair are both words PALINDROMES?",
     .line2 = "",
     .answers = {"Evil and live",
                 "Pool and loop",
                 "Level and rotor",  // right
                 "Table and chair"},
     .note = "\"Step on no pets\" is a full sentence that reads the same back to front."},

    // 68 QUAGMIRE
    {.line1 = "What is another word for QUAGMIRE?",
     .line2 = "",
     .answers = {"Fortress",
                 "Peak",
                 "Morass",  // right
                 "Meadow"},
     .note = ""},

    // 69 ADAMANT
    {.line1 = "Despite all the evidence against him, he was ADAMANT",
     .line2 = "that he had locked the door.",
     .answers = {"Unsure and doubtful",
                 "Loudly angry",
                 "Firm and unshakable",  // right
                 "Quietly ashamed"},
     .note = "A similar word is UNYIELDING."},

    // 70 BANE
    {.line1 = "Weeds are the BANE of every gardener's existence.",
     .line2 = "",
     .answers = {"Greatest joy",
                 "Favorite tool",
                 "Cause of great trouble",  // right
                 "Main purpose"},
     .note = "Similar words are CURSE and SCOURGE."},

    // 71 PRETENTIOUS
    {.line1 = "The restaurant's PRETENTIOUS menu was written in French",
     .line2 = "although the food was plain.",
     .answers = {"Short and simple",
                 "Badly printed",
                 "Affectedly trying to impress",  // right
                 "Full of mistakes"},
     .note = ""},

    // 72 CENTAUR
    {.line1 = "In Greek myth, a CENTAUR is a creature that is...",
     .line2 = "",
     .answers = {"Half man and half bull",
                 "Half woman and half fish",
                 "Half man and half horse",  // right
                 "Half lion and half eagle"},
     .note = ""},

    // 73 ACCOSTED
    {.line1 = "As she left the bank, a stranger ACCOSTED her",
     .line2 = "and demanded to know where she lived.",
     .answers = {"Quietly followed",
                 "Waved at",
                 "Boldly approached and addressed",  // right
                 "Knocked over"},
     .note = "A similar word is CONFRONTED."},

    // 74 BIBLIOPHILES
    {.line1 = "The rare book fair in the old town hall attracted BIBLIOPHILES",
     .line2 = "from all over the world.",
     .answers = {"Book thieves",
                 "Religious scholars",
                 "Lovers and collectors of books",  // right
                 "Printers and binders"},
     .note = ""},

    // 75 VIGNETTE
    {.line1 = "The novel opens with a charming VIGNETTE",
     .line2 = "of life in a small fishing village.",
     .answers = {"A long history",
                 "A sharp criticism",
                 "A brief, vivid description",  // right
                 "A detailed map"},
     .note = "A similar word is SKETCH."},

    // ===== Questions 76-100: the right answer is answer 4 =====

    // 76 EBULLIENT
    {.line1 = "The EBULLIENT host greeted each guest at the door.",
     .line2 = "",
     .answers = {"Angry and bitter",
                 "Tired and bored",
                 "Nervous and fidgety",
                 "Cheerful and full of energy"},  // right
     .note = "Comparable words are EXUBERANT and BUBBLY."},

    // 77 HARBINGER
    {.line1 = "The first robin of the year is a HARBINGER of spring.",
     .line2 = "",
     .answers = {"A casualty",
                 "An enemy",
                 "A result",
                 "A sign of what is coming"},  // right
     .note = "Comparable words are HERALD and FORERUNNER."},

    // 78 MENDACIOUS
    {.line1 = "The newspaper printed a MENDACIOUS account of the trial.",
     .line2 = "",
     .answers = {"Very detailed",
                 "Badly written",
                 "Hastily printed",
                 "Deliberately untruthful"},  // right
     .note = "Comparable words are DISHONEST and DECEITFUL."},

    // 79 Fatuous
    {.line1 = "Which word matches the definition:",
     .line2 = "Foolish and pointless, often in a smug way",
     .answers = {"Fractious",
                 "Fastidious",
                 "Furtive",
                 "Fatuous"},  // right
     .note = "Similar words are INANE and ASININE."},

    // 80 A PROPOS
    {.line1 = "Given the subject of the meeting, her remark was quite A PROPOS.",
     .line2 = "",
     .answers = {"Rude and hurtful",
                 "Off the subject",
                 "Long-winded",
                 "Suited to the occasion"},  // right
     .note = ""},

    // 81 OBSEQUIOUS
    {.line1 = "The new clerk's OBSEQUIOUS manner toward the manager",
     .line2 = "made the rest of the staff uneasy.",
     .answers = {"Rude and defiant",
                 "Shy and awkward",
                 "Calm and businesslike",
                 "Too eager to please or obey"},  // right
     .note = "Comparable words are SERVILE and FAWNING."},

    // 82 SAVOIR FAIRE
    {.line1 = "Foreign word, match the definition:",
     .line2 = "SAVOIR FAIRE",
     .answers = {"A love of fine food",
                 "A feeling of having seen it before",
                 "A talent for painting",
                 "Skill in handling social situations"},  // right
     .note = "Comparable words are TACT and POISE."},

    // 83 CROUTONS
    {.line1 = "The waiter sprinkled CROUTONS over the onion soup.",
     .line2 = "",
     .answers = {"Small shellfish",
                 "Chopped herbs",
                 "Thin slices of cheese",
                 "Small cubes of toasted bread"},  // right
     .note = ""},

    // 84 TACITURN
    {.line1 = "Her TACITURN father was hard to get to know.",
     .line2 = "",
     .answers = {"Excessively talkative",
                 "Quick-tempered",
                 "Frequently absent",
                 "Reserved and saying little"},  // right
     .note = "Comparable words are RETICENT and LACONIC."},

    // 85 CAPACIOUS
    {.line1 = "The old farmhouse had a CAPACIOUS pantry.",
     .line2 = "",
     .answers = {"Extremely small",
                 "Old-fashioned",
                 "Brightly lit",
                 "Roomy and spacious"},  // right
     .note = "A similar word is COMMODIOUS."},

    // 86 GADFLY
    {.line1 = "For thirty years the senator was a GADFLY",
     .line2 = "who never stopped challenging his own party's leaders.",
     .answers = {"A loyal supporter",
                 "A pleasure-seeking idler",
                 "A newcomer",
                 "A persistent critic who provokes others"},  // right
     .note = ""},

    // 87 SEDULOUS
    {.line1 = "She was a SEDULOUS student of the violin.",
     .line2 = "",
     .answers = {"Naturally gifted",
                 "Cheerful and full of energy",
                 "Sleepy and slow",
                 "Diligent and persevering"},  // right
     .note = "Comparable words are ASSIDUOUS and INDUSTRIOUS."},

    // 88 APOCRYPHAL
    {.line1 = "The story that he never lost a single game of chess",
     .line2 = "in his whole life is probably APOCRYPHAL.",
     .answers = {"Disastrous",
                 "Very old",
                 "Well documented",
                 "Of doubtful truth"},  // right
     .note = "A similar word is DUBIOUS."},

    // 89 COGENT
    {.line1 = "Her lawyer made a COGENT case for a lighter sentence.",
     .line2 = "",
     .answers = {"Silly and meaningless",
                 "Lengthy and repetitive",
                 "Emotional and tearful",
                 "Clear, logical and convincing"},  // right
     .note = "Comparable words are COMPELLING and PERSUASIVE."},

    // 90 VIVIPAROUS
    {.line1 = "Which of these animals is VIVIPAROUS?",
     .line2 = "",
     .answers = {"A chicken",
                 "A crocodile",
                 "A sea turtle",
                 "A dolphin"},  // right
     .note = ""},

    // 91 COALESCE
    {.line1 = "Which sentence uses the word COALESCE correctly?",
     .line2 = "",
     .answers = {"After the quarrel the two friends chose to coalesce and part forever.",
                 "Please coalesce the onions finely before you add them to the pan.",
                 "After his operation he went to the seaside to coalesce for a month.",
                 "The small protest groups began to coalesce into a single movement."},  // right
     .note = "A similar word is MERGE."},

    // 92 PRETERNATURAL
    {.line1 = "The old dog seemed to have a PRETERNATURAL sense",
     .line2 = "of when a thunderstorm was coming.",
     .answers = {"Learned early in life",
                 "Dull and unreliable",
                 "Purely imaginary",
                 "Beyond what is natural"},  // right
     .note = ""},

    // 93 EFFUSIVE
    {.line1 = "She was EFFUSIVE in her thanks for the flowers.",
     .line2 = "",
     .answers = {"Brief and to the point",
                 "Cold and formal",
                 "Late and reluctant",
                 "Unrestrained and gushing"},  // right
     .note = ""},

    // 94 TETHER
    {.line1 = "The goat grazed at the end of a long TETHER.",
     .line2 = "",
     .answers = {"A narrow path",
                 "A grassy slope",
                 "A wooden fence",
                 "A rope or chain that limits movement"},  // right
     .note = "To be at the end of your tether is to have no patience left."},

    // 95 JEJUNE
    {.line1 = "The professor dismissed the student's essay as JEJUNE",
     .line2 = "and asked her to write it again.",
     .answers = {"Brilliant and original",
                 "Copied from others",
                 "Handed in late",
                 "Naive and simplistic"},  // right
     .note = "Comparable words are PUERILE and SOPHOMORIC."},

    // 96 TSUNAMI
    {.line1 = "The undersea earthquake set off a TSUNAMI",
     .line2 = "that struck the coast only hours later.",
     .answers = {"A forest fire",
                 "A landslide",
                 "A violent wind storm",
                 "A huge sea wave"},  // right
     .note = "From the Japanese for harbor wave."},

    // 97 MANDIBLE
    {.line1 = "The MANDIBLE is...",
     .line2 = "",
     .answers = {"The collarbone",
                 "The breastbone",
                 "The kneecap",
                 "The lower jawbone"},  // right
     .note = ""},

    // 98 EPITOME
    {.line1 = "With his cape and top hat, he was the EPITOME of elegance.",
     .line2 = "",
     .answers = {"The opposite",
                 "A poor imitation",
                 "The downfall",
                 "A perfect example"},  // right
     .note = "Comparable words are EMBODIMENT and QUINTESSENCE."},

    // 99 EXTENUATE
    {.line1 = "Most of us agree that nothing can EXTENUATE the president's",
     .line2 = "behavior in that matter.",
     .answers = {"Rationally explain the reasons behind",
                 "Overcome the consequences of",
                 "Make fully acceptable",
                 "Lessen seriousness of by providing a partial excuse"},  // right
     .note = "A similar word is MITIGATE."},

    // 100 FOIBLES
    {.line1 = "Despite his little FOIBLES, he was well liked by his neighbors.",
     .line2 = "",
     .answers = {"Great talents",
                 "Heavy debts",
                 "Bad moods",
                 "Minor flaws of character"},  // right
     .note = ""},
}};

}  // namespace lexibravo
