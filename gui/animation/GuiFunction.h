// One-dimensional shaping curves on 0 .. 1, set from a parameter record.
#pragma once

struct GuiFunctionParams {
    int type;  // 1 Bezier fall, 2 fall and rise, 3 Bezier curve, 4 polyline, 5 constant
    int count; // number of parameters the record holds; not used by the evaluation
    float p[8];
};

class CGuiFunction {
public:
    CGuiFunction();
    virtual ~CGuiFunction() {}

    // Copies the record and returns whether its type is 1; null sets the default falling curve
    // (type 3 through (0, 1), (0.2, 1), (0.8, 0), (1, 0)) and returns false.
    bool Set(const GuiFunctionParams* params);
    float Evaluate(float x) const;

    const GuiFunctionParams& GetParams() const { return m_params; }

private:
    float BezierFall(float x) const;
    float FallAndRise(float x) const;
    float BezierCurve(float x) const;
    float Polyline(float x) const;

    GuiFunctionParams m_params;
};
