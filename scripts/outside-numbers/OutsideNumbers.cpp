// outside-numbers: lists, for one or more translation units of the client, the facts from which
// scripts/check-outside-numbers finds the numbers from outside (an answer, a push, a record, a stored file)
// that are read by a raw accessor of the JSON type or converted by a narrowing cast outside the checked
// reader.
//
// For each unit it writes lines of five kinds to stdout:
//   S <symbol>                    the symbol holds a number read from outside
//   D <symbol> <symbol> <road>    the first symbol takes a value that depends on the second, by that road
//                                 (flow, override, callback, binding, constructor, aggregate, out-parameter,
//                                 find)
//   C <file:line:col> <what> | <symbol>... [| outside]
//                                 a narrowing conversion, with the symbols its operand depends on
//   A <file:line:col> <what>      a raw accessor of the JSON type used for a number, or a reader that gives
//                                 -1 (or 0) for a missing or unreadable value
//   X <file:line:col> <what> | <symbol>... [| outside] || <symbol>... [| outside]
//                                 arithmetic on two operands, with the symbols each depends on
// A symbol names a field ("F:Class::field"), a variable outside a function ("G:name"), a local variable
// ("L:file:line:col"), a function's result ("R:function/arity") or its parameter ("P:function/arity#i").
// The script joins the units' facts: a conversion is of an outside number when one of its symbols is
// reached from an S line through D lines.
#include <clang/AST/ASTConsumer.h>
#include <clang/AST/ASTContext.h>
#include <clang/AST/Decl.h>
#include <clang/AST/DeclCXX.h>
#include <clang/AST/Expr.h>
#include <clang/AST/ExprCXX.h>
#include <clang/AST/RecursiveASTVisitor.h>
#include <clang/Basic/SourceManager.h>
#include <clang/Frontend/CompilerInstance.h>
#include <clang/Frontend/FrontendAction.h>
#include <clang/Tooling/CommonOptionsParser.h>
#include <clang/Tooling/Tooling.h>
#include <llvm/Support/CommandLine.h>

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using namespace clang;

namespace {

llvm::cl::OptionCategory category("outside-numbers");
llvm::cl::opt<std::string> rootOption("root", llvm::cl::desc("the source folder"), llvm::cl::cat(category));

std::string root;  // with a trailing slash

// The files of the checked reader and of the platform layer: their own reads, casts and sums are not
// checked.
bool IsReaderFile(llvm::StringRef rel) {
    return rel.startswith("src/platform/") || rel.startswith("src/foundation/core/AnswerValue") ||
           rel.startswith("src/foundation/core/JsonValue") || rel.startswith("src/foundation/core/SafeJsonRead.") ||
           rel.startswith("src/foundation/core/JsonConvert.") || rel.startswith("src/foundation/core/JsonErrors.");
}

// The files whose functions give numbers from outside: the checked reader and the platform's data layer
// (decoded answers, the connection, stored files).
bool IsSourceFile(llvm::StringRef rel) {
    if (rel.startswith("src/platform/"))
        return rel.startswith("src/platform/data/") || rel.startswith("src/platform/net/") ||
               rel.startswith("src/platform/store/");
    return IsReaderFile(rel);
}

// The rest of the platform (random draws, clocks, the screen, animation, layout, texts) gives the engine's
// own numbers. A call of one of its functions gives what that function computes from the arguments and
// the object of this call alone (a rounding or a parse of an answer's number stays one from outside), not
// what any other call handed it: one result shared by every caller would make each draw, each
// animator's value or each rounding a number from outside once one caller anywhere passed one in.
bool IsEngineFile(llvm::StringRef rel) {
    return rel.startswith("src/platform/") && !IsSourceFile(rel);
}

// The engine's random generator: a draw is none from outside even between bounds an answer gave.
bool IsEngineDraw(llvm::StringRef rel) {
    return rel.startswith("src/platform/core/Random.");
}

class Facts : public RecursiveASTVisitor<Facts> {
  public:
    explicit Facts(ASTContext& context) : context_(context), sources_(context.getSourceManager()) {}

    // Skips what lies outside the source folder (the standard library, the JSON type) at once.
    bool TraverseDecl(Decl* decl) {
        if (!decl) return true;
        if (!isa<TranslationUnitDecl>(decl) && !isa<LinkageSpecDecl>(decl)) {
            llvm::StringRef rel = RelativeFile(decl->getLocation());
            if (rel.empty()) return true;
        }
        auto* function = dyn_cast<FunctionDecl>(decl);
        if (function) functions_.push_back(function);
        bool result = RecursiveASTVisitor::TraverseDecl(decl);
        if (function) functions_.pop_back();
        return result;
    }

    bool TraverseLambdaExpr(LambdaExpr* lambda) {
        functions_.push_back(lambda->getCallOperator());
        bool result = RecursiveASTVisitor::TraverseLambdaExpr(lambda);
        functions_.pop_back();
        return result;
    }

    bool VisitVarDecl(VarDecl* var) {
        if (isa<ParmVarDecl>(var) || !var->hasInit()) return true;
        std::string symbol = SymbolOf(var);
        Assign(symbol, var->getInit(), isa<DecompositionDecl>(var) ? "binding" : "flow");
        // an iterator of a container: a write through it reaches the container
        if (const auto* call = dyn_cast<CXXMemberCallExpr>(var->getInit()->IgnoreImplicit()))
            if (IsIteratorSearch(call))
                if (std::string container = TargetOf(call->getImplicitObjectArgument()); !container.empty())
                    Edge(container, symbol, "find");
        return true;
    }

    // The element of a range-for takes the range's values.
    bool VisitCXXForRangeStmt(CXXForRangeStmt* loop) {
        if (VarDecl* var = loop->getLoopVariable())
            Assign(SymbolOf(var), loop->getRangeInit(), isa<DecompositionDecl>(var) ? "binding" : "flow");
        return true;
    }

    // An override takes the arguments of a call through the method it overrides, and such a call gives
    // what the override returns.
    bool VisitCXXMethodDecl(CXXMethodDecl* method) {
        for (const CXXMethodDecl* base : method->overridden_methods()) {
            for (unsigned i = 0; i < method->getNumParams() && i < base->getNumParams(); ++i)
                Edge(ParamOf(method, i), ParamOf(base, i), "override");
            Edge(ResultOf(base), ResultOf(method), "override");
        }
        return true;
    }

    // A constructor's member initializers and a field's default initializer write the field.
    bool VisitCXXConstructorDecl(CXXConstructorDecl* ctor) {
        for (const CXXCtorInitializer* init : ctor->inits())
            if (init->isMemberInitializer() && init->isWritten())
                Assign(SymbolOf(init->getMember()), init->getInit(), "constructor");
        return true;
    }

    bool VisitFieldDecl(FieldDecl* field) {
        if (field->hasInClassInitializer() && field->getInClassInitializer())
            Assign(SymbolOf(field), field->getInClassInitializer(), "constructor");
        return true;
    }

    // A constructor of the client called with arguments: its parameters take them.
    bool VisitCXXConstructExpr(CXXConstructExpr* construct) {
        const CXXConstructorDecl* ctor = construct->getConstructor();
        if (!ctor) return true;
        llvm::StringRef file = RelativeFile(ctor->getLocation());
        if (file.empty() || IsSourceFile(file) || IsEngineFile(file)) return true;
        for (unsigned i = 0; i < construct->getNumArgs() && i < ctor->getNumParams(); ++i)
            Assign(ParamOf(ctor, i), construct->getArg(i), "constructor");
        return true;
    }

    // An aggregate written by a braced list (or a parenthesized one): each field takes its element.
    bool VisitInitListExpr(InitListExpr* list) {
        InitListExpr* semantic = list->isSemanticForm() ? list : list->getSemanticForm();
        if (!semantic) semantic = list;
        std::vector<Expr*> inits(semantic->inits().begin(), semantic->inits().end());
        AggregateFields(semantic->getType(), inits);
        return true;
    }

    bool VisitCXXParenListInitExpr(CXXParenListInitExpr* list) {
        std::vector<Expr*> inits(list->getInitExprs().begin(), list->getInitExprs().end());
        AggregateFields(list->getType(), inits);
        return true;
    }

    void AggregateFields(QualType type, const std::vector<Expr*>& inits) {
        if (type.isNull() || type->isDependentType()) return;
        const auto* record = type->getAsCXXRecordDecl();
        if (!record || !record->hasDefinition() || RelativeFile(record->getLocation()).empty()) return;
        if (record->isUnion()) return;
        size_t i = record->getNumBases();
        for (const FieldDecl* field : record->fields()) {
            if (field->isUnnamedBitfield()) continue;
            if (i >= inits.size()) break;
            Assign(SymbolOf(field), inits[i++], "aggregate");
        }
    }

    // A pointer to a field (&Row::win) is how a record's reader names the field it fills from a decoded
    // answer: such a field holds an outside number.
    bool VisitUnaryOperator(UnaryOperator* op) {
        if (op->getOpcode() != UO_AddrOf) return true;
        if (EngineOwn(op->getBeginLoc())) return true;
        if (const auto* ref = dyn_cast<DeclRefExpr>(op->getSubExpr()->IgnoreParens()))
            if (const auto* field = dyn_cast<FieldDecl>(ref->getDecl())) Source(SymbolOf(field));
        return true;
    }

    bool VisitBinaryOperator(BinaryOperator* op) {
        if (op->isAssignmentOp()) Assign(TargetOf(op->getLHS()), op->getRHS());
        Arithmetic(op);
        return true;
    }

    // `x += y` computes in the wider type and writes the result back narrowed: int32_t += int64_t,
    // float += double, int16_t += int32_t.
    bool VisitCompoundAssignOperator(CompoundAssignOperator* op) {
        if (!InScope(op->getBeginLoc())) return true;
        std::string what = Narrowing(op->getComputationResultType(), op->getLHS()->getType());
        if (what.empty()) return true;
        Conversion(op->getOperatorLoc(), "compound assignment " + what, op);
        return true;
    }

    // `a * b`, `a + b`, `a - b` (and / and % of integers, and their compound forms) on numbers: a fact
    // with what each side depends on; the script flags the site when both sides hold a number from outside.
    void Arithmetic(const BinaryOperator* op) {
        BinaryOperatorKind kind = op->getOpcode();
        if (op->isCompoundAssignmentOp()) kind = BinaryOperator::getOpForCompoundAssignment(kind);
        if (kind != BO_Mul && kind != BO_Add && kind != BO_Sub && kind != BO_Div && kind != BO_Rem) return;
        if (op->isTypeDependent() || op->isValueDependent() || !InScope(op->getOperatorLoc())) return;
        QualType left = op->getLHS()->IgnoreParenImpCasts()->getType(), right = op->getRHS()->IgnoreParenImpCasts()->getType();
        if (!IsNumber(left) || !IsNumber(right) || left->isEnumeralType() || right->isEnumeralType()) return;
        QualType computed = op->isCompoundAssignmentOp() ? cast<CompoundAssignOperator>(op)->getComputationResultType()
                                                         : op->getType();
        if ((kind == BO_Div || kind == BO_Rem) && !computed->isIntegerType()) return;
        Deps a, b;
        Collect(op->getLHS(), a);
        Collect(op->getRHS(), b);
        if ((a.symbols.empty() && !a.outside) || (b.symbols.empty() && !b.outside)) return;
        std::string line = "X " + Where(op->getOperatorLoc()) + " " + std::string(op->getOpcodeStr()) + " on " +
                           computed.getAsString() + " |";
        for (const std::string& symbol : a.symbols) line += " " + symbol;
        if (a.outside) line += " | outside";
        line += " ||";
        for (const std::string& symbol : b.symbols) line += " " + symbol;
        if (b.outside) line += " | outside";
        Emit(line);
    }

    bool VisitReturnStmt(ReturnStmt* ret) {
        if (!functions_.empty() && ret->getRetValue()) Assign(ResultOf(functions_.back()), ret->getRetValue());
        return true;
    }

    bool VisitCallExpr(CallExpr* call) {
        FunctionDecl* callee = call->getDirectCallee();
        if (!callee) return true;
        auto* op = dyn_cast<CXXOperatorCallExpr>(call);
        if (op && call->getNumArgs() == 2 && (op->getOperator() == OO_Equal || op->isAssignmentOp())) {
            Assign(TargetOf(call->getArg(0)), call->getArg(1));
            return true;
        }
        llvm::StringRef file = RelativeFile(callee->getLocation());
        std::string name = callee->getNameAsString();
        Expr* object = nullptr;
        if (auto* member = dyn_cast<CXXMemberCallExpr>(call)) object = member->getImplicitObjectArgument();
        if (IsJsonMethod(callee)) {
            if (object && (name == "get_to") && call->getNumArgs() == 1 && !EngineOwn(call->getBeginLoc()))
                Source(TargetOf(call->getArg(0)));
            if (InScope(call->getBeginLoc()) && IsRawNumberRead(call, callee))
                Site('A', call->getBeginLoc(), RawReadText(callee, call), {});
            return true;
        }
        if (object && IsEventMethod(callee)) {
            EventCall(call, name, TargetOf(object));
            return true;
        }
        if (op && op->getOperator() == OO_Call && call->getNumArgs() >= 1 && IsStdFunction(call->getArg(0)->getType())) {
            // a std::function called: the callables bound to it take the arguments
            std::string function = TargetOf(call->getArg(0));
            if (!function.empty())
                for (unsigned i = 1; i < call->getNumArgs(); ++i)
                    Assign("Fn:" + function + "#" + std::to_string(i - 1), call->getArg(i), "callback");
            return true;
        }
        if (InScope(call->getBeginLoc()))
            if (const char* reader = DefaultReader(callee, file))
                Site('A', call->getBeginLoc(),
                     std::string(reader) + " giving " + call->getType().getCanonicalType().getAsString() +
                         " (a default for a missing or unreadable value, not the checked reader)",
                     {});
        if (!file.empty() && IsSourceFile(file)) {
            // out-parameters and the callbacks a reader hands its value to
            for (unsigned i = 0; i < call->getNumArgs(); ++i) {
                const Expr* arg = call->getArg(i)->IgnoreParenImpCasts();
                if (i < callee->getNumParams()) {
                    QualType type = callee->getParamDecl(i)->getType();
                    if (type->isLValueReferenceType() && !type->getPointeeType().isConstQualified() &&
                        HoldsNumber(type->getPointeeType()))
                        Source(TargetOf(call->getArg(i)));
                }
                if (const auto* lambda = dyn_cast<LambdaExpr>(arg)) {
                    const CXXMethodDecl* method = lambda->getCallOperator();
                    for (unsigned p = 0; p < method->getNumParams(); ++p) Source(ParamOf(method, p));
                }
            }
            return true;
        }
        if (!file.empty() && IsEngineFile(file)) {
            // a function of the engine: an out-parameter takes what the call's other arguments hold (a
            // parse of an answer's text), and no parameter of the engine holds the client's numbers
            if (IsEngineDraw(file)) return true;
            unsigned first = isa<CXXOperatorCallExpr>(call) && isa<CXXMethodDecl>(callee) ? 1 : 0;
            for (unsigned i = first; i < call->getNumArgs(); ++i) {
                if (i - first >= callee->getNumParams()) continue;
                QualType type = callee->getParamDecl(i - first)->getType();
                if (!(type->isLValueReferenceType() || type->isPointerType()) ||
                    type->getPointeeType().isConstQualified() || !HoldsNumber(type->getPointeeType()))
                    continue;
                std::string target = TargetOf(call->getArg(i));
                for (unsigned j = first; j < call->getNumArgs(); ++j)
                    if (j != i) Assign(target, call->getArg(j), "out-parameter");
            }
            return true;
        }
        if (!file.empty()) {
            // a function of the client: its parameters take the arguments
            unsigned first = isa<CXXOperatorCallExpr>(call) && isa<CXXMethodDecl>(callee) ? 1 : 0;
            for (unsigned i = first; i < call->getNumArgs(); ++i) {
                if (i - first >= callee->getNumParams()) continue;
                std::string param = ParamOf(callee, i - first);
                Assign(param, call->getArg(i));
                // an out-parameter: what the function writes into it reaches the argument
                QualType type = callee->getParamDecl(i - first)->getType();
                if ((type->isLValueReferenceType() || type->isPointerType()) &&
                    !type->getPointeeType().isConstQualified() && HoldsNumber(type->getPointeeType()))
                    Edge(TargetOf(call->getArg(i)), param, "out-parameter");
            }
            return true;
        }
        // a container of the standard library filled with a value
        if (object && (name == "push_back" || name == "emplace_back" || name == "insert" || name == "emplace" ||
                       name == "assign" || name == "push_front" || name == "emplace_front")) {
            std::string target = TargetOf(object);
            for (unsigned i = 0; i < call->getNumArgs(); ++i) Assign(target, call->getArg(i));
        }
        return true;
    }

    // An event's Invoke hands its arguments to every listener; a listener added by a lambda or a method
    // takes them as its last parameters (a first one may be the target object).
    void EventCall(const CallExpr* call, const std::string& name, const std::string& event) {
        if (event.empty()) return;
        if (name == "Invoke") {
            for (unsigned i = 0; i < call->getNumArgs(); ++i)
                Assign("E:" + event + "#" + std::to_string(i), call->getArg(i));
            return;
        }
        if (name != "AddPersistentListener" && name != "AddListener") return;
        const auto* method = dyn_cast<CXXMethodDecl>(call->getDirectCallee());
        unsigned count = 0;
        if (const auto* instance = dyn_cast<ClassTemplateSpecializationDecl>(method->getParent())) {
            const TemplateArgumentList& args = instance->getTemplateArgs();
            if (args.size() == 1 && args[0].getKind() == TemplateArgument::Pack) count = args[0].pack_size();
        }
        for (const Expr* arg : call->arguments()) {
            arg = arg->IgnoreParenImpCasts();
            if (const auto* temp = dyn_cast<MaterializeTemporaryExpr>(arg))
                arg = temp->getSubExpr()->IgnoreParenImpCasts();
            if (const auto* bind = dyn_cast<CXXBindTemporaryExpr>(arg)) arg = bind->getSubExpr()->IgnoreParenImpCasts();
            if (const auto* construct = dyn_cast<CXXConstructExpr>(arg))
                if (construct->getNumArgs() == 1) arg = construct->getArg(0)->IgnoreParenImpCasts();
            const FunctionDecl* listener = nullptr;
            if (const auto* lambda = dyn_cast<LambdaExpr>(arg)) listener = lambda->getCallOperator();
            if (const auto* unary = dyn_cast<UnaryOperator>(arg))
                if (const auto* ref = dyn_cast<DeclRefExpr>(unary->getSubExpr()->IgnoreParens()))
                    listener = dyn_cast<FunctionDecl>(ref->getDecl());
            if (const auto* ref = dyn_cast<DeclRefExpr>(arg)) listener = dyn_cast<FunctionDecl>(ref->getDecl());
            if (!listener) continue;
            unsigned params = listener->getNumParams();
            unsigned offset = params > count ? params - count : 0;
            for (unsigned j = offset; j < params; ++j)
                Edge(ParamOf(listener, j), "E:" + event + "#" + std::to_string(j - offset), "event");
        }
    }

    static bool IsEventMethod(const FunctionDecl* function) {
        const auto* method = dyn_cast<CXXMethodDecl>(function);
        if (!method || !method->getParent()->getIdentifier()) return false;
        return method->getParent()->getName() == "Event" && method->getParent()->getQualifiedNameAsString() == "Event";
    }

    bool VisitExplicitCastExpr(ExplicitCastExpr* cast) {
        if (auto* inner = dyn_cast<ImplicitCastExpr>(cast->getSubExpr())) explicitInner_.insert(inner);
        if (!InScope(cast->getBeginLoc())) return true;
        const Expr* operand = cast->getSubExprAsWritten();
        std::string what = Narrowing(operand->getType(), cast->getTypeAsWritten());
        if (what.empty()) return true;
        const char* how = isa<CStyleCastExpr>(cast)          ? "C-style cast"
                          : isa<CXXFunctionalCastExpr>(cast) ? "functional cast"
                                                             : "static_cast";
        Conversion(cast->getBeginLoc(), std::string(how) + " " + what, operand);
        return true;
    }

    bool VisitImplicitCastExpr(ImplicitCastExpr* cast) {
        if (explicitInner_.count(cast) || !InScope(cast->getBeginLoc())) return true;
        CastKind kind = cast->getCastKind();
        if (kind != CK_FloatingToIntegral && kind != CK_IntegralCast && kind != CK_FloatingCast) return true;
        std::string what = Narrowing(cast->getSubExpr()->getType(), cast->getType());
        if (what.empty()) return true;
        Conversion(cast->getBeginLoc(), "implicit " + what, cast->getSubExpr());
        return true;
    }

    bool shouldVisitLambdaBodies() const { return true; }
    // a narrowing that only an instantiation shows (a template's T taken as int32_t)
    bool shouldVisitTemplateInstantiations() const { return true; }

  private:
    struct Deps {
        std::set<std::string> symbols;
        bool outside = false;
    };

    // The file of `loc` relative to the source folder; empty outside its src/ (the standard library, the
    // JSON type). A header of the source folder counts even where the compiler takes it for a system
    // header: the build's precompiled header wrapper is one (#pragma clang system_header), and every header
    // it includes, the library's most used ones among them, would be so too.
    llvm::StringRef RelativeFile(SourceLocation loc) const {
        if (loc.isInvalid()) return {};
        SourceLocation file = sources_.getFileLoc(loc);
        llvm::StringRef name = sources_.getFilename(file);
        if (!name.startswith(root)) return {};
        name = name.drop_front(root.size());
        if (!name.startswith("src/")) return {};
        return name;
    }

    // A place in the platform's own code other than its data layer: a JSON value read there is one of the
    // engine's assets (an animator's states), not an answer.
    bool EngineOwn(SourceLocation loc) const {
        llvm::StringRef rel = RelativeFile(loc);
        return rel.startswith("src/platform/") && !IsSourceFile(rel);
    }

    bool InScope(SourceLocation loc) const {
        llvm::StringRef rel = RelativeFile(loc);
        return !rel.empty() && !IsReaderFile(rel) && !rel.endswith("_test.cpp") && !rel.contains("/testing/");
    }

    std::string Where(SourceLocation loc) const {
        SourceLocation file = sources_.getFileLoc(loc);
        PresumedLoc p = sources_.getPresumedLoc(file);
        std::string rel = RelativeFile(loc).str();
        // no line where the unit's precompiled header is older than a header it holds
        if (p.isInvalid()) return rel + ":0:0";
        return rel + ":" + std::to_string(p.getLine()) + ":" + std::to_string(p.getColumn());
    }

    static bool IsJsonRecord(const CXXRecordDecl* record) {
        if (!record || !record->getIdentifier() || record->getName() != "basic_json") return false;
        return llvm::StringRef(record->getQualifiedNameAsString()).startswith("nlohmann::");
    }

    static bool IsJsonMethod(const FunctionDecl* function) {
        const auto* method = dyn_cast<CXXMethodDecl>(function);
        return method && IsJsonRecord(method->getParent());
    }

    static bool IsNumber(QualType type) {
        if (type.isNull()) return false;
        type = type.getCanonicalType().getNonReferenceType().getUnqualifiedType();
        if (type->isBooleanType()) return false;
        return type->isIntegerType() || type->isFloatingType();
    }

    static bool IsText(QualType type) {
        if (type.isNull()) return false;
        type = type.getCanonicalType().getNonReferenceType().getUnqualifiedType();
        const auto* record = type->getAsCXXRecordDecl();
        if (const auto* instance = dyn_cast_or_null<ClassTemplateSpecializationDecl>(record)) {
            if (instance->getIdentifier() && instance->getName() == "optional" &&
                instance->getTemplateArgs().size() == 1 &&
                instance->getTemplateArgs()[0].getKind() == TemplateArgument::Type)
                return IsText(instance->getTemplateArgs()[0].getAsType());
            return instance->getIdentifier() && instance->getName() == "basic_string";
        }
        return false;
    }

    // A number, or a value that holds numbers: an optional, a list, a map's values, a pair.
    static bool HoldsNumber(QualType type, int depth = 0) {
        if (type.isNull() || depth > 4) return false;
        type = type.getCanonicalType().getNonReferenceType().getUnqualifiedType();
        if (IsNumber(type)) return true;
        if (const auto* array = dyn_cast<ConstantArrayType>(type.getTypePtr()))
            return HoldsNumber(array->getElementType(), depth + 1);
        const auto* instance = dyn_cast_or_null<ClassTemplateSpecializationDecl>(type->getAsCXXRecordDecl());
        if (!instance || !instance->getIdentifier() || !instance->isInStdNamespace()) return false;
        llvm::StringRef name = instance->getName();
        if (name != "optional" && name != "vector" && name != "array" && name != "map" && name != "unordered_map" &&
            name != "pair" && name != "deque" && name != "list" && name != "set" && name != "unordered_set" &&
            name != "tuple")
            return false;
        for (const TemplateArgument& arg : instance->getTemplateArgs().asArray()) {
            if (arg.getKind() == TemplateArgument::Type && HoldsNumber(arg.getAsType(), depth + 1)) return true;
            if (arg.getKind() == TemplateArgument::Pack)
                for (const TemplateArgument& inner : arg.pack_elements())
                    if (inner.getKind() == TemplateArgument::Type && HoldsNumber(inner.getAsType(), depth + 1))
                        return true;
        }
        return false;
    }

    static bool IsPlainChar(QualType type) {
        const auto* builtin = dyn_cast<BuiltinType>(type.getCanonicalType().getTypePtr());
        return builtin && (builtin->getKind() == BuiltinType::Char_S || builtin->getKind() == BuiltinType::Char_U);
    }

    static bool IsStdFunction(QualType type) {
        if (type.isNull()) return false;
        type = type.getCanonicalType().getNonReferenceType().getUnqualifiedType();
        const auto* record = type->getAsCXXRecordDecl();
        return record && record->getIdentifier() && record->getName() == "function" && record->isInStdNamespace();
    }

    // The parameter count of a std::function's signature.
    static unsigned FunctionArity(QualType type) {
        type = type.getCanonicalType().getNonReferenceType().getUnqualifiedType();
        const auto* instance = dyn_cast_or_null<ClassTemplateSpecializationDecl>(type->getAsCXXRecordDecl());
        if (!instance || instance->getTemplateArgs().size() != 1 ||
            instance->getTemplateArgs()[0].getKind() != TemplateArgument::Type)
            return 0;
        if (const auto* proto = instance->getTemplateArgs()[0].getAsType()->getAs<FunctionProtoType>())
            return proto->getNumParams();
        return 0;
    }

    // The readers of the checked layer that give a fixed default (-1, or 0) for a key that is missing, null
    // or does not convert: that default reaches state as if the answer had sent it.
    static const char* DefaultReader(const FunctionDecl* callee, llvm::StringRef file) {
        if (!callee->getIdentifier() || !IsNumber(callee->getReturnType())) return nullptr;
        llvm::StringRef name = callee->getName();
        std::string owner;
        if (const auto* context = dyn_cast<NamedDecl>(callee->getDeclContext()))
            owner = context->getQualifiedNameAsString();
        if (owner == "JsonValueCheck" &&
            (name == "GetInt" || name == "GetLong" || name == "Getfloat" || name == "Getdouble"))
            return "JsonValueCheck::Get (-1 when missing)";
        if (owner == "SafeJsonRead" && name == "Number") return "SafeJsonRead::Number (-1 when missing)";
        if (owner == "JsonValueTool::JsonValue" && name == "GetValue") return "JsonValue::GetValue (-1 when missing)";
        if (owner == "RewardJson" && name == "Number") return "RewardJson::Number (0 when missing)";
        (void)file;
        return nullptr;
    }

    // A search of a container that gives an iterator into it.
    static bool IsIteratorSearch(const CXXMemberCallExpr* call) {
        const FunctionDecl* callee = call->getDirectCallee();
        if (!callee || !callee->getIdentifier() || !call->getType()->isRecordType()) return false;
        llvm::StringRef name = callee->getName();
        return name == "find" || name == "lower_bound" || name == "upper_bound" || name == "begin" || name == "end";
    }

    bool IsRawNumberRead(const CallExpr* call, const FunctionDecl* callee) const {
        if (isa<CXXConversionDecl>(callee)) return IsNumber(call->getType());
        if (callee->getIdentifier() == nullptr) return false;
        llvm::StringRef name = callee->getName();
        // a kind test (is_number_integer and the like) reads nothing: the read after it is the site
        if (name == "get" || name == "get_to" || name == "value" || name == "template_get")
            return IsNumber(call->getType());
        return false;
    }

    std::string RawReadText(const FunctionDecl* callee, const CallExpr* call) const {
        if (isa<CXXConversionDecl>(callee))
            return "a JSON value converted to " + call->getType().getAsString() + " (raw read)";
        std::string name = callee->getNameAsString();
        return "JSON ." + name + "() giving " + call->getType().getCanonicalType().getAsString() + " (raw read)";
    }

    // "double to int32_t"-like text when converting `from` to `to` can lose the value; empty otherwise.
    std::string Narrowing(QualType from, QualType to) const {
        if (from.isNull() || to.isNull() || from->isDependentType() || to->isDependentType()) return {};
        QualType f = from.getCanonicalType().getNonReferenceType().getUnqualifiedType();
        QualType t = to.getCanonicalType().getNonReferenceType().getUnqualifiedType();
        if (t->isBooleanType() || f->isBooleanType()) return {};
        std::string text = from.getUnqualifiedType().getAsString() + " to " + to.getUnqualifiedType().getAsString();
        if (f->isRealFloatingType() && (t->isIntegerType() && !t->isEnumeralType())) return "from " + text;
        if (f->isRealFloatingType() && t->isEnumeralType()) return "from " + text;
        if (f->isRealFloatingType() && t->isRealFloatingType() && context_.getTypeSize(t) < context_.getTypeSize(f))
            return "from " + text;
        // 64 bits to fewer, and 32 to 16 or 8 (a plain char is a text's character, not an amount)
        if (f->isIntegerType() && t->isIntegerType() && !f->isEnumeralType() && !IsPlainChar(f) && !IsPlainChar(t) &&
            context_.getTypeSize(t) < context_.getTypeSize(f) && context_.getTypeSize(f) >= 32)
            return "from " + text;
        return {};
    }

    std::string FunctionKey(const FunctionDecl* function) const {
        function = function->getCanonicalDecl();
        if (const FunctionDecl* pattern = function->getTemplateInstantiationPattern()) function = pattern;
        if (const auto* method = dyn_cast<CXXMethodDecl>(function)) {
            if (method->getParent()->isLambda()) return "lambda@" + Where(method->getParent()->getLocation());
        }
        return function->getQualifiedNameAsString() + "/" + std::to_string(function->getNumParams());
    }

    std::string ResultOf(const FunctionDecl* function) const { return "R:" + FunctionKey(function); }
    std::string ParamOf(const FunctionDecl* function, unsigned i) const {
        return "P:" + FunctionKey(function) + "#" + std::to_string(i);
    }

    std::string SymbolOf(const ValueDecl* decl) const {
        if (const auto* field = dyn_cast<FieldDecl>(decl)) {
            const RecordDecl* parent = field->getParent();
            if (parent->isLambda()) return {};
            return "F:" + field->getQualifiedNameAsString();
        }
        if (const auto* param = dyn_cast<ParmVarDecl>(decl)) {
            if (const auto* function = dyn_cast<FunctionDecl>(param->getDeclContext()))
                return ParamOf(function, param->getFunctionScopeIndex());
            return {};
        }
        if (const auto* var = dyn_cast<VarDecl>(decl)) {
            if (var->isLocalVarDecl() && !var->isStaticLocal()) return "L:" + Where(var->getLocation());
            return "G:" + var->getQualifiedNameAsString();
        }
        // a name of a structured binding: the field it names, or the whole value it takes apart
        if (const auto* binding = dyn_cast<BindingDecl>(decl)) {
            if (const auto* member = dyn_cast_or_null<MemberExpr>(binding->getBinding()))
                if (const auto* field = dyn_cast<FieldDecl>(member->getMemberDecl()))
                    if (!RelativeFile(field->getLocation()).empty()) return SymbolOf(field);
            if (const ValueDecl* whole = binding->getDecomposedDecl()) return SymbolOf(whole);
        }
        return {};
    }

    // The symbol an assignment writes: the variable or field at the left, through *, [] and ->.
    std::string TargetOf(const Expr* expr) const {
        expr = expr->IgnoreParenImpCasts();
        if (const auto* ref = dyn_cast<DeclRefExpr>(expr)) return SymbolOf(ref->getDecl());
        if (const auto* member = dyn_cast<MemberExpr>(expr)) {
            if (isa<FieldDecl>(member->getMemberDecl())) {
                // a field of the standard library's types (a pair's second): the object that holds it
                if (RelativeFile(member->getMemberDecl()->getLocation()).empty()) return TargetOf(member->getBase());
                return SymbolOf(member->getMemberDecl());
            }
            return {};
        }
        if (const auto* unary = dyn_cast<UnaryOperator>(expr)) return TargetOf(unary->getSubExpr());
        if (const auto* subscript = dyn_cast<ArraySubscriptExpr>(expr)) return TargetOf(subscript->getBase());
        if (const auto* op = dyn_cast<CXXOperatorCallExpr>(expr)) {
            if (op->getNumArgs() >= 1) return TargetOf(op->getArg(0));
        }
        if (const auto* call = dyn_cast<CXXMemberCallExpr>(expr)) {
            // optional::value(), vector::at(), back(), front()
            if (const Expr* object = call->getImplicitObjectArgument()) return TargetOf(object);
        }
        return {};
    }

    void Collect(const Expr* expr, Deps& out) const {
        if (!expr) return;
        expr = expr->IgnoreParens();
        if (expr->getType().isNull()) return;
        if (!expr->isTypeDependent() && expr->getType()->isBooleanType() && !isa<ImplicitCastExpr>(expr)) return;
        if (isa<IntegerLiteral, FloatingLiteral, CharacterLiteral, UnaryExprOrTypeTraitExpr, LambdaExpr, StringLiteral>(
                expr))
            return;
        if (const auto* ref = dyn_cast<DeclRefExpr>(expr)) {
            if (const auto* var = dyn_cast<VarDecl>(ref->getDecl())) {
                if (var->isConstexpr()) return;
                std::string symbol = SymbolOf(var);
                if (!symbol.empty()) out.symbols.insert(symbol);
            }
            if (const auto* binding = dyn_cast<BindingDecl>(ref->getDecl())) {
                std::string symbol = SymbolOf(binding);
                if (!symbol.empty()) out.symbols.insert(symbol);
            }
            return;
        }
        if (const auto* member = dyn_cast<MemberExpr>(expr)) {
            if (isa<FieldDecl>(member->getMemberDecl()) && RelativeFile(member->getMemberDecl()->getLocation()).empty()) {
                // a field of the standard library's types (a pair's second, found by map.find()): its object
                Collect(member->getBase(), out);
                return;
            }
            if (isa<FieldDecl>(member->getMemberDecl())) {
                std::string symbol = SymbolOf(member->getMemberDecl());
                if (!symbol.empty()) out.symbols.insert(symbol);
                return;
            }
            if (isa<VarDecl>(member->getMemberDecl())) {
                std::string symbol = SymbolOf(member->getMemberDecl());
                if (!symbol.empty()) out.symbols.insert(symbol);
            }
            return;
        }
        if (const auto* cond = dyn_cast<AbstractConditionalOperator>(expr)) {
            Collect(cond->getTrueExpr(), out);
            Collect(cond->getFalseExpr(), out);
            return;
        }
        if (const auto* call = dyn_cast<CallExpr>(expr)) {
            const FunctionDecl* callee = call->getDirectCallee();
            if (!callee) {
                // a call in a template that names its function only once the template is instantiated
                if (const auto* lookup = dyn_cast<UnresolvedLookupExpr>(call->getCallee()->IgnoreParenImpCasts())) {
                    for (const NamedDecl* decl : lookup->decls()) {
                        const FunctionDecl* function = decl->getAsFunction();
                        if (!function) continue;
                        llvm::StringRef file = RelativeFile(function->getLocation());
                        if (file.empty()) continue;
                        if (IsSourceFile(file))
                            out.outside = true;
                        else if (!IsEngineFile(file))
                            out.symbols.insert(ResultOf(function));
                    }
                }
                for (const Expr* arg : call->arguments()) Collect(arg, out);
                return;
            }
            if (IsJsonMethod(callee)) {
                // the count of a list or an object is the client's own, not a number the answer sent
                const bool count =
                    callee->getIdentifier() &&
                    (callee->getName() == "size" || callee->getName() == "count" || callee->getName() == "max_size");
                if (!count && (IsNumber(call->getType()) || IsText(call->getType())) && !EngineOwn(call->getBeginLoc()))
                    out.outside = true;
                return;
            }
            llvm::StringRef file = RelativeFile(callee->getLocation());
            if (!file.empty() && IsSourceFile(file)) {
                if (HoldsNumber(call->getType()) || IsText(call->getType())) out.outside = true;
                return;
            }
            if (const auto* op = dyn_cast<CXXOperatorCallExpr>(call))
                if (op->getOperator() == OO_Call && op->getNumArgs() >= 1 && IsStdFunction(op->getArg(0)->getType())) {
                    if (std::string function = TargetOf(op->getArg(0)); !function.empty())
                        out.symbols.insert("FnR:" + function);
                    for (unsigned i = 1; i < op->getNumArgs(); ++i) Collect(op->getArg(i), out);
                    return;
                }
            if (!file.empty() && IsEngineFile(file)) {
                // the engine's own number: a draw, or what it computes from this call's object and arguments
                if (IsEngineDraw(file)) return;
                if (const auto* member = dyn_cast<CXXMemberCallExpr>(call))
                    Collect(member->getImplicitObjectArgument(), out);
                for (const Expr* arg : call->arguments()) Collect(arg, out);
                return;
            }
            if (!file.empty()) {
                out.symbols.insert(ResultOf(callee));
                return;
            }
            if (callee->getIdentifier()) {
                llvm::StringRef name = callee->getName();
                if (name == "size" || name == "length" || name == "empty" || name == "capacity" || name == "count" ||
                    name == "distance" || name == "strlen" || name == "time_since_epoch")
                    return;
                // a text's find gives a place in it; a container's gives an iterator to what it holds
                if (name == "find" && !call->getType()->isRecordType()) return;
            }
            // a distance between two iterators is a place in the client's own list
            if (const auto* op = dyn_cast<CXXOperatorCallExpr>(call))
                if (op->getOperator() == OO_Minus && op->getNumArgs() == 2 && op->getArg(0)->getType()->isRecordType())
                    return;
            if (const auto* member = dyn_cast<CXXMemberCallExpr>(call))
                Collect(member->getImplicitObjectArgument(), out);
            for (const Expr* arg : call->arguments()) Collect(arg, out);
            return;
        }
        for (const Stmt* child : expr->children())
            if (const auto* e = dyn_cast_or_null<Expr>(child)) Collect(e, out);
    }

    void Assign(const std::string& target, const Expr* value, const char* road = "flow") {
        if (target.empty() || !value || value->getType().isNull()) return;
        if (value->getType()->isBooleanType()) return;
        if (IsStdFunction(value->getType())) {
            BindCallable(target, value);
            return;
        }
        Deps deps;
        Collect(value, deps);
        if (deps.outside) Emit("S " + target);
        for (const std::string& symbol : deps.symbols) Edge(target, symbol, road);
    }

    // A callable stored in the std::function `target`: a lambda or a function takes the arguments of its
    // calls and gives their result; another std::function passes them on.
    void BindCallable(const std::string& target, const Expr* value) {
        const unsigned arity = FunctionArity(value->getType());
        const Expr* e = value;
        for (int guard = 0; guard < 8; ++guard) {
            e = e->IgnoreParenImpCasts();
            if (const auto* temp = dyn_cast<MaterializeTemporaryExpr>(e)) e = temp->getSubExpr();
            else if (const auto* bind = dyn_cast<CXXBindTemporaryExpr>(e)) e = bind->getSubExpr();
            else if (const auto* cast = dyn_cast<CastExpr>(e)) e = cast->getSubExpr();
            else if (const auto* construct = dyn_cast<CXXConstructExpr>(e); construct && construct->getNumArgs() == 1)
                e = construct->getArg(0);
            else
                break;
        }
        e = e->IgnoreParenImpCasts();
        const FunctionDecl* callable = nullptr;
        if (const auto* lambda = dyn_cast<LambdaExpr>(e)) callable = lambda->getCallOperator();
        if (const auto* unary = dyn_cast<UnaryOperator>(e))
            if (const auto* ref = dyn_cast<DeclRefExpr>(unary->getSubExpr()->IgnoreParens()))
                callable = dyn_cast<FunctionDecl>(ref->getDecl());
        if (const auto* ref = dyn_cast<DeclRefExpr>(e)) callable = dyn_cast<FunctionDecl>(ref->getDecl());
        if (callable) {
            for (unsigned j = 0; j < callable->getNumParams(); ++j)
                Edge(ParamOf(callable, j), "Fn:" + target + "#" + std::to_string(j), "callback");
            Edge("FnR:" + target, ResultOf(callable), "callback");
            return;
        }
        if (IsStdFunction(e->getType())) {
            std::string other = TargetOf(e);
            if (other.empty() || other == target) return;
            for (unsigned j = 0; j < arity; ++j)
                Edge("Fn:" + other + "#" + std::to_string(j), "Fn:" + target + "#" + std::to_string(j), "callback");
            Edge("FnR:" + target, "FnR:" + other, "callback");
        }
    }

    void Edge(const std::string& target, const std::string& dep, const char* road) {
        if (!target.empty() && !dep.empty() && target != dep) Emit("D " + target + " " + dep + " " + road);
    }

    void Source(const std::string& target) {
        if (!target.empty()) Emit("S " + target);
    }

    void Conversion(SourceLocation loc, const std::string& what, const Expr* operand) {
        Deps deps;
        Collect(operand, deps);
        if (deps.symbols.empty() && !deps.outside) return;
        std::string line = "C " + Where(loc) + " " + what + " |";
        for (const std::string& symbol : deps.symbols) line += " " + symbol;
        if (deps.outside) line += " | outside";
        Emit(line);
    }

    void Site(char kind, SourceLocation loc, const std::string& what, const Deps&) {
        Emit(std::string(1, kind) + " " + Where(loc) + " " + what);
    }

    void Emit(const std::string& line) {
        if (emitted_.insert(line).second) llvm::outs() << line << "\n";
    }

    ASTContext& context_;
    SourceManager& sources_;
    std::vector<const FunctionDecl*> functions_;
    std::set<const ImplicitCastExpr*> explicitInner_;
    std::set<std::string> emitted_;
};

class Consumer : public ASTConsumer {
  public:
    void HandleTranslationUnit(ASTContext& context) override {
        Facts facts(context);
        facts.TraverseDecl(context.getTranslationUnitDecl());
    }
};

class Action : public ASTFrontendAction {
  protected:
    std::unique_ptr<ASTConsumer> CreateASTConsumer(CompilerInstance& ci, llvm::StringRef) override {
        ci.getDiagnostics().setSuppressAllDiagnostics(true);
        return std::make_unique<Consumer>();
    }
};

}  // namespace

int main(int argc, const char** argv) {
    auto parser = tooling::CommonOptionsParser::create(argc, argv, category);
    if (!parser) {
        llvm::errs() << parser.takeError();
        return 2;
    }
    root = rootOption;
    if (!root.empty() && root.back() != '/') root += '/';
    tooling::ClangTool tool(parser->getCompilations(), parser->getSourcePathList());
    return tool.run(tooling::newFrontendActionFactory<Action>().get());
}
