#pragma once
// Our own reader of the WHERE conditions of table references: a tokenizer and
// a recursive-descent parser of "SELECT … FROM … [WHERE …]" into the node
// classes that the tree builder visits. Parts of an expression are kept flat,
// in source order, as the conditions are written.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TgaCustomParserVisitor;

class TgaSQLNode {
public:
    virtual ~TgaSQLNode() = default;
    virtual void AcceptParserVisitor(TgaCustomParserVisitor& v) const = 0;
};

// A run of expression parts.
class TgaSQLExpression : public TgaSQLNode {
public:
    std::vector<std::unique_ptr<TgaSQLNode>> Partes;
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

class TgaSQLWhereExpression : public TgaSQLExpression {
public:
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

// A constant, an operator or a field reference, as written.
class TgaSQLTextoNode : public TgaSQLNode {
public:
    explicit TgaSQLTextoNode(const QString& s) : sTexto(s) {}
    const QString& GetAsString() const { return sTexto; }

private:
    QString sTexto;
};

class TgaSQLExpressionConstant : public TgaSQLTextoNode {
public:
    using TgaSQLTextoNode::TgaSQLTextoNode;
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

class TgaSQLExpressionOperator : public TgaSQLTextoNode {
public:
    using TgaSQLTextoNode::TgaSQLTextoNode;
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

class TgaSQLFieldReference : public TgaSQLTextoNode {
public:
    using TgaSQLTextoNode::TgaSQLTextoNode;
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

// "( … )" around a part of an expression.
class TgaSQLSubExpression : public TgaSQLNode {
public:
    std::unique_ptr<TgaSQLExpression> FExpressionBody = std::make_unique<TgaSQLExpression>();
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

class TgaSQLExpressionFunction : public TgaSQLNode {
public:
    QString sNombre;   // as written
    std::vector<std::unique_ptr<TgaSQLExpression>> FFunctionParameters;
    const QString& GetFunctionName() const { return sNombre; }
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

// The items of an IN list.
class TgaSQLExpressionList : public TgaSQLNode {
public:
    std::vector<std::unique_ptr<TgaSQLExpression>> Elementos;
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

// The selected fields of a SELECT.
class TgaSQLFieldList : public TgaSQLNode {
public:
    std::vector<std::unique_ptr<TgaSQLExpression>> Elementos;
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

class TgaSelectSQLStatement : public TgaSQLNode {
public:
    std::unique_ptr<TgaSQLFieldList> FFields = std::make_unique<TgaSQLFieldList>();
    QStringList slTablas;                                 // as written, aliases left out
    std::unique_ptr<TgaSQLWhereExpression> FWhereClause;  // null without WHERE
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

// "(SELECT … )" inside an expression.
class TgaSQLExpressionSubselect : public TgaSQLNode {
public:
    std::unique_ptr<TgaSelectSQLStatement> FSelectStm;
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

// A statement of another kind than SELECT; sClase names its kind.
class TgaCustomSQLStatement : public TgaSQLNode {
public:
    explicit TgaCustomSQLStatement(const QString& s = QStringLiteral("TgaCustomSQLStatement")) : sClase(s) {}
    const QString& ClassName() const { return sClase; }
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;

private:
    QString sClase;
};

// A text that is no SQL statement.
class TgaNoSQLStatement : public TgaCustomSQLStatement {
public:
    TgaNoSQLStatement() : TgaCustomSQLStatement(QStringLiteral("TgaNoSQLStatement")) {}
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

// A list of token lists: its elements are visited in order.
class TgaListOfSQLTokenLists : public TgaSQLNode {
public:
    std::vector<std::unique_ptr<TgaSQLNode>> Elementos;
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

// "a.b.c" beyond table and field.
class TgaSecondaryFieldReference : public TgaSQLTextoNode {
public:
    using TgaSQLTextoNode::TgaSQLTextoNode;
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

// Parts joined by AND / OR, visited as one run.
class TgaSQLMultipartExpression : public TgaSQLExpression {
public:
    void AcceptParserVisitor(TgaCustomParserVisitor& v) const override;
};

class TgaCustomParserVisitor {
public:
    virtual ~TgaCustomParserVisitor() = default;
    virtual void VisitCustomSQLStatement(const TgaCustomSQLStatement& n) = 0;
    virtual void VisitListOfSQLTokenLists(const TgaListOfSQLTokenLists& n) = 0;
    virtual void VisitNoSQLStatement(const TgaNoSQLStatement& n) = 0;
    virtual void VisitSecondaryFieldReference(const TgaSecondaryFieldReference& n) = 0;
    virtual void VisitSelectSQLStatement(const TgaSelectSQLStatement& n) = 0;
    virtual void VisitSQLExpression(const TgaSQLExpression& n) = 0;
    virtual void VisitSQLExpressionConstant(const TgaSQLExpressionConstant& n) = 0;
    virtual void VisitSQLExpressionFunction(const TgaSQLExpressionFunction& n) = 0;
    virtual void VisitSQLExpressionList(const TgaSQLExpressionList& n) = 0;
    virtual void VisitSQLExpressionOperator(const TgaSQLExpressionOperator& n) = 0;
    virtual void VisitSQLExpressionSubselect(const TgaSQLExpressionSubselect& n) = 0;
    virtual void VisitSQLFieldList(const TgaSQLFieldList& n) = 0;
    virtual void VisitSQLFieldReference(const TgaSQLFieldReference& n) = 0;
    virtual void VisitSQLMultipartExpression(const TgaSQLMultipartExpression& n) = 0;
    virtual void VisitSQLSubExpression(const TgaSQLSubExpression& n) = 0;
    virtual void VisitSQLWhereExpression(const TgaSQLWhereExpression& n) = 0;
};

// Parses one SELECT statement. Nesting of parentheses, calls and sub-selects
// is bounded (nMaxAnidamientoSQL), so a hostile text ends in an error.
class TgaAdvancedSQLParser {
public:
    bool Parse(const QString& sSQL);
    // The statement of the last successful Parse; null otherwise.
    const TgaSelectSQLStatement* CurrentStatement() const { return pSentencia.get(); }
    // After a failed Parse: the reason and the 0-based position in the text.
    const QString& Error() const { return sError; }
    int PosicionError() const { return nPosError; }

private:
    std::unique_ptr<TgaSelectSQLStatement> pSentencia;
    QString sError;
    int nPosError = -1;
};

constexpr int nMaxAnidamientoSQL = 100;
