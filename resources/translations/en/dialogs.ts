<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>LinkSettingView</name>
    <message>
        <source>输入 A=</source>
        <translation>输入 A=</translation>
    </message>
    <message>
        <source>输入 B=</source>
        <translation>输入 B=</translation>
    </message>
    <message>
        <source>输入 C=</source>
        <translation>输入 C=</translation>
    </message>
    <message>
        <source>输入 D=</source>
        <translation>输入 D=</translation>
    </message>
    <message>
        <source>输出 1=</source>
        <translation>输出 1=</translation>
    </message>
    <message>
        <source>输出 2=</source>
        <translation>输出 2=</translation>
    </message>
    <message>
        <source>输出 3=</source>
        <translation>输出 3=</translation>
    </message>
    <message>
        <source>输出 4=</source>
        <translation>输出 4=</translation>
    </message>
    <message>
        <source>输出 5=</source>
        <translation>输出 5=</translation>
    </message>
    <message>
        <source>输出 6=</source>
        <translation>输出 6=</translation>
    </message>
    <message>
        <source>输出 7=</source>
        <translation>输出 7=</translation>
    </message>
    <message>
        <source>输出 8=</source>
        <translation>输出 8=</translation>
    </message>
    <message>
        <source>重置输入编组</source>
        <translation>重置输入编组</translation>
    </message>
    <message>
        <source>重置输出编组</source>
        <translation>重置输出编组</translation>
    </message>
</context>
<context>
    <name>ModeSettingView</name>
    <message>
        <source>从设备调用一组数据</source>
        <translation>从设备调用一组数据</translation>
    </message>
    <message>
        <source>预设模式：</source>
        <translation>预设模式：</translation>
    </message>
    <message>
        <source>当前模式：</source>
        <translation>当前模式：</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>CopyParamView</name>
    <message>
        <source>输入/输出：</source>
        <translation>输入/输出：</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>源：</source>
        <translation>源：</translation>
    </message>
    <message>
        <source>目标：</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>模块：</source>
        <translation>模块：</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>静音</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>GEQ图示均衡</source>
        <translation>GEQ图示均衡</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>RMS压缩器</source>
        <translation>RMS压缩器</translation>
    </message>
    <message>
        <source>增益</source>
        <translation>增益</translation>
    </message>
    <message>
        <source>DEQ图示均衡</source>
        <translation>DEQ图示均衡</translation>
    </message>
    <message>
        <source>延时</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>高低通</source>
        <translation>高低通</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>联调设置</source>
        <translation>联调设置</translation>
    </message>
    <message>
        <source>输入 A=</source>
        <translation>输入 A=</translation>
    </message>
    <message>
        <source>输入 B=</source>
        <translation>输入 B=</translation>
    </message>
    <message>
        <source>输入 C=</source>
        <translation>输入 C=</translation>
    </message>
    <message>
        <source>输入 D=</source>
        <translation>输入 D=</translation>
    </message>
    <message>
        <source>输出 1=</source>
        <translation>输出 1=</translation>
    </message>
    <message>
        <source>输出 2=</source>
        <translation>输出 2=</translation>
    </message>
    <message>
        <source>输出 3=</source>
        <translation>输出 3=</translation>
    </message>
    <message>
        <source>输出 4=</source>
        <translation>输出 4=</translation>
    </message>
    <message>
        <source>输出 5=</source>
        <translation>输出 5=</translation>
    </message>
    <message>
        <source>输出 6=</source>
        <translation>输出 6=</translation>
    </message>
    <message>
        <source>输出 7=</source>
        <translation>输出 7=</translation>
    </message>
    <message>
        <source>输出 8=</source>
        <translation>输出 8=</translation>
    </message>
    <message>
        <source>重置输入编组</source>
        <translation>重置输入编组</translation>
    </message>
    <message>
        <source>重置输出编组</source>
        <translation>重置输出编组</translation>
    </message>
    <message>
        <source>预设模式：</source>
        <translation>预设模式：</translation>
    </message>
    <message>
        <source>当前模式：</source>
        <translation>当前模式：</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>保存到模式</source>
        <translation>保存到模式</translation>
    </message>
    <message>
        <source>模式</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>保存完成</source>
        <translation>保存完成</translation>
    </message>
    <message>
        <source>调用模式</source>
        <translation>调用模式</translation>
    </message>
    <message>
        <source>复制参数</source>
        <translation>复制参数</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>输入/输出：</source>
        <translation>输入/输出：</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>源：</source>
        <translation>源：</translation>
    </message>
    <message>
        <source>目标：</source>
        <translation>目标：</translation>
    </message>
    <message>
        <source>模块：</source>
        <translation>模块：</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>相位</translation>
    </message>
    <message>
        <source>GEQ图示均衡</source>
        <translation>GEQ图示均衡</translation>
    </message>
    <message>
        <source>PEQ参量均衡</source>
        <translation>PEQ参量均衡</translation>
    </message>
    <message>
        <source>RMS压缩器</source>
        <translation>RMS压缩器</translation>
    </message>
    <message>
        <source>限幅器</source>
        <translation>限幅器</translation>
    </message>
    <message>
        <source>DEQ图示均衡</source>
        <translation>DEQ图示均衡</translation>
    </message>
    <message>
        <source>高低通</source>
        <translation>高低通</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>复制到</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>该设备没有所选通道，未复制!</source>
        <translation>该设备没有所选通道，未复制!</translation>
    </message>
</context>
</TS>
