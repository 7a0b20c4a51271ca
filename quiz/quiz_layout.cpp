#include "quiz/quiz_layout.h"

namespace keld {

const FormDef& quizWindowDef()
{
    static const FormDef def{{"Form1", "QUESTIONNAIRE HISTORIQUE", 1215, 1305, 11385, 8175, 0xC000C0,
                              ":/assets/icons/quiz.ico", true},
                             {}};
    return def;
}

}  // namespace keld
